// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The names of the picture and of the keys at the game's prompts.
#include "narration/labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro::words {
namespace {

// Sets only the text and the keys; the other members of the prompt keep their defaults, so a test
// of typed entry must set that flag itself. For the keys, {} means none, while {{}} is one key
// with an empty name, which stands for any key.
told::Prompt Prompt(std::string text, std::vector<PromptKey> keys) {
  return {.text = std::move(text), .keys = std::move(keys)};
}

// Labels come from the key's own words when it has them: "$10,000  FOR  NOVICE GAMBLERS" loses its
// doubled spaces and capitals, but "Las Vegas" and "DOS" keep theirs. For a key with an empty
// name, the words after "ANY KEY" in the prompt text are used, without a leading "TO" or dash, and
// "go on" is used when nothing follows or the text never mentions the key.
TEST(KeyNames, SayWhatEachKeyDoesAtAPrompt) {
  const struct {
    const char* name;
    told::Prompt prompt;
    // Compared as a vector, so the order must match the order of the prompt's keys.
    std::vector<KeyName> named;
    // True in just those rows whose prompt holds a key with an empty name.
    bool others_taken;
    std::string others;
  } kCases[] = {
      {"title",
       Prompt({}, {{"P", "PLAY THE GAME"}, {"I", "READ INSTRUCTIONS"}}),
       {{"P", "P: play the game"}, {"I", "I: read instructions"}},
       false,
       "no use here"},
      {"limit",
       Prompt({}, {{"A", "$10,000  FOR  NOVICE GAMBLERS"}, {"B", "$20,000  FOR  LAS VEGAS"}}),
       {{"A", "A: $10,000 for novice gamblers"}, {"B", "B: $20,000 for Las Vegas"}},
       false,
       "no use here"},
      {"another hand",
       Prompt({}, {{}, {"Q", "QUIT"}}),
       {{"", "Any key: go on"}, {"Q", "Q: quit"}},
       true,
       "any key"},
      {"any key to",
       Prompt({"(ANY KEY TO DEAL CARD)"}, {{}}),
       {{"", "Any key: deal card"}},
       true,
       "any key"},
      {"any key does",
       Prompt({"(ANY KEY TURNS CARD)"}, {{}}),
       {{"", "Any key: turns card"}},
       true,
       "any key"},
      {"any key and a dash",
       Prompt({" (ANY KEY - SEE CARD) "}, {{}}),
       {{"", "Any key: see card"}},
       true,
       "any key"},
      {"proper word kept",
       Prompt({"HIT ANY KEY TO RETURN TO DOS"}, {{}}),
       {{"", "Any key: return to DOS"}},
       true,
       "any key"},
      {"only a key",
       Prompt({"(JUST HIT ANY KEY)"}, {{}}),
       {{"", "Any key: go on"}},
       true,
       "any key"},
      {"no words for it",
       Prompt({"YOUR BET WAS $ 100"}, {{}}),
       {{"", "Any key: go on"}},
       true,
       "any key"},
  };
  for (const auto& c : kCases) {
    const KeyNames names = NamesOfKeys(c.prompt);
    EXPECT_EQ(names.named, c.named) << "case " << c.name;
    EXPECT_EQ(names.others_taken, c.others_taken) << "case " << c.name;
    EXPECT_EQ(names.others, c.others) << "case " << c.name;
  }
}

// The prompt lists no keys, so all twelve names expected here must come from the entry flag.
TEST(KeyNames, TheBetEntryTakesDigitsBackspaceAndEnter) {
  told::Prompt entry = Prompt("NOW & ENTER: $", {});
  entry.entry = true;
  const KeyNames names = NamesOfKeys(entry);
  std::vector<KeyName> want;
  // A digit is its own label, with no colon or description.
  for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    want.push_back({digit, digit});
  }
  want.push_back({"Backspace", "Backspace: erase the last character"});
  want.push_back({"Enter", "Enter: place the bet"});
  EXPECT_EQ(names.named, want);
  EXPECT_FALSE(names.others_taken);
  EXPECT_EQ(names.others, "no use here");
}

TEST(ScreenLabel, NamesTheScreenShown) {
  const struct {
    const char* name;
    NarrationEvent event;
    // Holds nullopt where the event must give no label; an empty string would not match it.
    std::optional<std::string> label;
  } kCases[] = {
      {"spaced title", told::Screen{.texts = {"S E T    T H E    L I M I T", "PLEASE"}},
       "The game's screen: Set the limit"},
      {"title of its own", told::Screen{.texts = {"Q U I N T A R O"}},
       "The game's screen: Quintaro"},
      {"a card", told::Card{.rank = Rank::kNine, .suit = Suit::kHearts},
       "The game's screen: the table"},
      {"the bankroll", told::Stake{.line = " BANKROLL IS: $5,000"}, "The game's screen: the table"},
      {"a panel", told::Panel{.texts = {"CHECK OUT YOUR CARDS"}}, std::nullopt},
      {"a prompt", Prompt({}, {{"P", "PLAY THE GAME"}}), std::nullopt},
  };
  // The case name tells which row failed, as all rows share this one check.
  for (const auto& c : kCases) EXPECT_EQ(ScreenLabel(c.event), c.label) << "case " << c.name;
}

}  // namespace
}  // namespace quintaro::words
