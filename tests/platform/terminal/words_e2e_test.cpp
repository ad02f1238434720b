// Words mode in a pseudo-terminal: a session played by keys from the lines it writes, plain
// lines only, nothing written at a wait, the review keys, and the ways words mode is started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "modes_restored.h"
#include "pty_screen.h"
#include "stalled_reader.h"

namespace quintaro {
namespace {

constexpr char kF4[] = "\x1bOS";
constexpr char kF9[] = "\x1b[20~";
constexpr char kCtrlR[] = "\x12";
constexpr char kCtrlW[] = "\x17";
constexpr char kF12[] = "\x1b[24~";

// The player's natural: ace and king against a five up and a nine in the hole.
constexpr char kNaturalCards[] = "1:1,5:2,13:3,9:4";

PtyScreen::Options WordsGame(std::vector<std::string> args = {"--words"},
                             std::vector<std::pair<std::string, std::string>> env = {}) {
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_PATH};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.env = std::move(env);
  options.env.emplace_back("QUINTARO_CARDS", kNaturalCards);
  return options;
}

// Waits for `text` to be written after the first `from` bytes of output.
bool WaitForWords(PtyScreen& pty, const std::string& text, std::size_t from = 0) {
  return pty.WaitUntil([&] { return pty.output().find(text, from) != std::string::npos; }, 20);
}

// Waits for the game to wait for a key with `question` the last it wrote.
bool WaitForQuestion(PtyScreen& pty, const std::string& question) {
  return pty.WaitUntil(
      [&] {
        return pty.output().ends_with(question) && WaitsForKey(pty.pid()) && pty.Unread() == 0;
      },
      20);
}

// Plays from the title to the opening cards of the natural, the bet typed with an erase and an
// edit on the way: each step's words are the last written when the game waits for its keys.
void PlayToTheNatural(PtyScreen& pty) {
  const std::pair<const char*, const char*> kSteps[] = {
      {"\r\nP: play the game. I: read instructions.", "P"},
      {"for your anticipated help.\r\nHit any key.", "x"},
      {"Capital A, B or C. A: $10,000 for novice gamblers. B: $20,000 for Las Vegas\r\n"
       "weekenders. C: $30,000 for Alantic City experts.",
       "A"},
      {"$5000. Enjoy Quintaro.\r\nJust hit any key.", "x"},
      {"$10 and $500.\r\nPlease place a bet.\r\nNow and enter: $ ", "15\x7f"},
      {"\r\nNow and enter: $ 15\b \b", "0\x1b[D"},
      {"\r\nNow and enter: $ 15\b \b0\r\nYour bet so far: 10", "\r"},
      {"in the players\r\nbox.\r\nJust hit any key.", "x"},
      {"\r\nAre you ready to check out your cards.\r\nJust hit any key.", "x"},
  };
  for (const auto& [text, keys] : kSteps) {
    ASSERT_TRUE(WaitForQuestion(pty, text)) << "not asked last: " << text << "\n" << pty.output();
    pty.Send(keys);
  }
  ASSERT_TRUE(
      WaitForQuestion(pty,
                      "\r\nYou: ace of hearts.\r\nDealer: five of clubs.\r\n"
                      "You: king of diamonds.\r\nYou hit 21.\r\n"
                      "Let's see if the the dealer has Quintaro too.\r\nAny key turns card."))
      << pty.output();
}

TEST(WordsEndToEnd, SessionIsPlayedByKeysInPlainLines) {
  PtyScreen pty(WordsGame());
  PlayToTheNatural(pty);
  pty.Send("x");
  const std::pair<const char*, const char*> kSteps[] = {
      {"\r\nDealer turns the hole card: nine of spades.\r\n"
       "The dealer didn't get the cards. You beat the dealer.\r\nJust hit any key.",
       "x"},
      {"\r\nYou won: $20.\r\nBankroll is: $5,020.\r\nTo clear this screen.\r\n"
       "Just hit any key.",
       "x"},
      {"\r\nHow about another hand of Quintaro.\r\nAny key. Q: quit.", "Q"},
      {"\r\nThe end. Quintaro, version 1.0.\r\nHit any key to return to DOS.", "x"},
  };
  for (const auto& [text, keys] : kSteps) {
    ASSERT_TRUE(WaitForQuestion(pty, text)) << "not asked last: " << text << "\n" << pty.output();
    pty.Send(keys);
  }
  EXPECT_EQ(pty.WaitExit(), 0);
  const std::string& out = pty.output();
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << "an escape byte was written";
  EXPECT_FALSE(pty.alt_screen());
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), '\n');
  for (std::size_t i = out.find('\r'); i != std::string::npos; i = out.find('\r', i + 1)) {
    EXPECT_EQ(out.substr(i, 2), "\r\n") << "a line not ended by a newline at byte " << i;
  }
}

TEST(WordsEndToEnd, ReviewKeysAnswerAndNothingIsWrittenWhileTheGameWaits) {
  PtyScreen pty(WordsGame());
  PlayToTheNatural(pty);
  // The game waits under a blinking banner: not a byte, however long.
  pty.Drain(1.5);
  const std::size_t waited = pty.output().size();
  pty.Drain(1.5);
  // F12 turns the sound off and on, silently.
  pty.Send(kF12);
  pty.Drain(0.2);
  pty.Send(kF12);
  pty.Drain(0.2);
  EXPECT_EQ(pty.output().size(), waited)
      << "written during the wait: " << pty.output().substr(waited);

  // Each answer starts on a line of its own and stays under the cursor.
  const std::pair<const char*, const char*> kReviews[] = {
      {kF4, "\r\nAny key turns card."},
      {kF9, "\r\nYou have soft 21: ace of hearts, king of diamonds. Dealer shows five of clubs."},
      {kCtrlR, "\r\nYour bet is: $10. Bankroll is: $5,000."},
  };
  for (const auto& [key, answer] : kReviews) {
    pty.Send(key);
    ASSERT_TRUE(WaitForQuestion(pty, answer)) << "no answer: " << answer << "\n" << pty.output();
  }
  // None of them was taken as the any key the game waits for.
  pty.Drain(0.5);
  EXPECT_EQ(pty.output().find("hole card"), std::string::npos);
  pty.Send("x");
  EXPECT_TRUE(WaitForWords(pty, "\r\nDealer turns the hole card: nine of spades.\r\n"));
  pty.Send("\x03");
  EXPECT_EQ(pty.WaitExit(), 130);
}

// The terminal stops reading (a stuck terminal, a suspended ssh): the lines wait unseen, and an
// ending still ends the game, with the modes given back.
TEST(WordsEndToEnd, EndingsWhileTheTerminalReadsNothing) {
  for (const StalledEnding& ending : kStalledEndings) {
    SCOPED_TRACE(ending.name);
    PtyScreen pty(WordsGame());
    ASSERT_TRUE(WaitForWords(pty, "P: play the game. I: read instructions."));
    // Each F4 says the question again: far more lines than the terminal's buffers hold.
    std::string presses;
    for (int i = 0; i < 4000; ++i) presses += kF4;
    pty.Send(presses);
    usleep(300000);
    ExpectEndingBehindUnreadOutput(pty, ending);
  }
}

// Brief words from the command line: the first line says so, Control W switches them at any
// wait, and a question heard in full is then said short while F4 still says it whole.
TEST(WordsEndToEnd, BriefWordsAreChosenAndSwitchedDuringPlay) {
  PtyScreen pty(WordsGame({"--words=brief"}));
  ASSERT_TRUE(WaitForWords(pty,
                           "Control W brief or full words, F12 turns the sound off or on,\r\n"
                           "Control C leaves. Brief words.\r\n"))
      << pty.output();
  ASSERT_TRUE(WaitForQuestion(pty, "\r\nP: play the game. I: read instructions.")) << pty.output();
  const std::pair<const char*, const char*> kSteps[] = {
      {kCtrlW, "\r\nFull words."},
      {kCtrlW, "\r\nBrief words."},
      {"P", "\r\nHit any key."},
      {"x", "C: $30,000 for Alantic City experts."},
      {"A", "$5000. Enjoy Quintaro.\r\nJust hit any key."},
  };
  for (const auto& [keys, text] : kSteps) {
    pty.Send(keys);
    ASSERT_TRUE(WaitForQuestion(pty, text)) << "not asked last: " << text << "\n" << pty.output();
  }
  pty.Send("x");
  ASSERT_TRUE(WaitForQuestion(pty, "\r\nNow and enter: $ ")) << pty.output();
  pty.Send("10\r");
  // Asked in full before: brief words say the short form, F4 the question in full.
  ASSERT_TRUE(WaitForQuestion(pty,
                              "\r\nYour bet was $10. All bets will be highlighted above your "
                              "cards in the players\r\nbox.\r\nAny key."))
      << pty.output();
  pty.Send(kF4);
  ASSERT_TRUE(WaitForQuestion(pty, "box.\r\nAny key.\r\nJust hit any key.")) << pty.output();
  pty.Send("\x03");
  EXPECT_EQ(pty.WaitExit(), 130);
}

TEST(WordsEndToEnd, DumbTerminalOrTheSwitchStartsWordsMode) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> env;
  } kCases[] = {
      {"TERM=dumb", {{"TERM", "dumb"}}},
      {"QUINTARO_WORDS=1", {{"QUINTARO_WORDS", "1"}}},
  };
  for (const auto& c : kCases) {
    PtyScreen pty(WordsGame({}, c.env));
    EXPECT_TRUE(WaitForWords(pty, "Quintaro in words. F4 repeats the question")) << c.name;
    EXPECT_TRUE(WaitForQuestion(pty, "P: play the game. I: read instructions.")) << c.name;
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130) << c.name;
    EXPECT_EQ(pty.output().find('\x1b'), std::string::npos) << c.name;
    EXPECT_NE(pty.output().find("*Break*\r\n"), std::string::npos) << c.name;
    ExpectModesRestored(pty);
  }
}

}  // namespace
}  // namespace quintaro
