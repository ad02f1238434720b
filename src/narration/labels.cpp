// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screen's name and the keys' names, in the narration's words.
#include "narration/labels.h"

#include <string_view>

#include "narration/narration_words.h"
#include "narration/speech_text.h"

namespace quintaro::words {
namespace {

// What any key does, as a prompt that names it says: "(ANY KEY TO DEAL CARD)" gives "deal
// card"; a prompt that only asks for a key gives the narration's own "go on".
std::string AnyKeyMeaning(const told::Prompt& prompt) {
  std::string said = SpokenText(prompt.text);
  std::string lower = said;
  // Changes A to Z byte for byte, so a position found in `lower` is the same position in `said`.
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  constexpr std::string_view kAnyKeyWords = "any key";
  std::size_t at = lower.find(kAnyKeyWords);
  // A prompt whose text never says "any key" has no meaning to borrow.
  if (at == std::string::npos) return std::string(kGoOn);
  at += kAnyKeyWords.size();
  // Longest joining first, and only one is removed: were " " tried before " to ", "any key to deal
  // card" would give "to deal card".
  for (std::string_view joining : {" to ", ", ", " "}) {
    if (lower.compare(at, joining.size(), joining) == 0) {
      at += joining.size();
      break;
    }
  }
  // Starts small because Named puts the meaning after a colon.
  std::string meaning = SentenceCase(said.substr(at), Initial::kSmall);
  while (!meaning.empty() && (meaning.back() == '.' || meaning.back() == ' ')) meaning.pop_back();
  // Nothing is left when the prompt ends at "any key" or has only stops and spaces after it.
  return meaning.empty() ? std::string(kGoOn) : meaning;
}

std::string Named(std::string_view key, const std::string& meaning) {
  return std::string(key) + ": " + meaning;
}

}  // namespace

std::optional<std::string> ScreenLabel(const NarrationEvent& event) {
  using Label = std::optional<std::string>;
  // Cards, stakes and the table event share this one label, so whichever comes first names the
  // table.
  const auto table = [] { return Label(std::string(kScreenLabel) + std::string(kTable)); };
  // An event type without a lambda of its own falls to the generic last one, which gives no label;
  // the exact matches win over it.
  return std::visit(Overloaded{
                        [](const told::Screen& screen) {
                          // A screen without texts has no title to use, so the label stays as it
                          // was.
                          if (screen.texts.empty()) return Label();
                          // Only the first text names the screen; its full stop goes, as a label
                          // is not a sentence.
                          std::string name = Sentence(screen.texts[0]);
                          if (!name.empty() && name.back() == '.') name.pop_back();
                          return Label(std::string(kScreenLabel) + name);
                        },
                        [&](const told::Table&) { return table(); },
                        [&](const told::Card&) { return table(); },
                        [&](const told::Stake&) { return table(); },
                        [](const auto&) { return Label(); },
                    },
                    event);
}

KeyNames NamesOfKeys(const told::Prompt& prompt) {
  KeyNames names;
  // Holds unless the loop below meets an any-key entry.
  names.others = std::string(kNoUse);
  // The bet entry has a fixed set of twelve keys, and `prompt.keys` is not read for it.
  if (prompt.entry) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      names.named.push_back({std::string(1, digit), std::string(1, digit)});
    }
    names.named.push_back({"Backspace", Named("Backspace", std::string(kEraseLast))});
    names.named.push_back({"Enter", Named("Enter", std::string(kPlaceBet))});
    return names;
  }
  for (const PromptKey& key : prompt.keys) {
    // An empty key stands for any key, so the unnamed keys are taken as well. Its own meaning
    // comes first; without one the prompt's text is searched.
    if (key.key.empty()) {
      const std::string meaning = key.meaning.empty()
                                      ? AnyKeyMeaning(prompt)
                                      : SentenceCase(SpokenText(key.meaning), Initial::kSmall);
      names.named.push_back({"", Named(kAnyKey, meaning)});
      names.others_taken = true;
      names.others = std::string(kSameAsAnyKey);
    } else {
      names.named.push_back(
          {key.key, Named(key.key, SentenceCase(SpokenText(key.meaning), Initial::kSmall))});
    }
  }
  return names;
}

}  // namespace quintaro::words
