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
#include "terminating_signals.h"

namespace quintaro {
namespace {

constexpr char kF4[] = "\x1bOS";
constexpr char kF9[] = "\x1b[20~";
constexpr char kCtrlR[] = "\x12";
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

// Plays from the title to the opening cards of the natural, the bet typed with an erase and an
// edit on the way; the output up to there.
void PlayToTheNatural(PtyScreen& pty) {
  const std::pair<const char*, const char*> kSteps[] = {
      {"P: play the game. I: read instructions.\r\n", "P"},
      {"Hit any key.\r\n", "x"},
      {"Capital A, B or C.", "A"},
      {"enjoy Quintaro.\r\nJust hit any key.\r\n", "x"},
      {"Now & enter: $ ", "15\x7f"},
      {"Now & enter: $ 15\b \b", "0\x1b[D"},
      {"Now & enter: $ 15\b \b0\r\nYour bet so far: 10", "\r"},
      {"highlighted above your cards in the players box.\r\nJust hit any key.\r\n", "x"},
      {"Are you ready to check out your cards.\r\nJust hit any key.\r\n", "x"},
  };
  for (const auto& [text, keys] : kSteps) {
    ASSERT_TRUE(WaitForWords(pty, text)) << "never said: " << text << "\n" << pty.output();
    pty.Send(keys);
  }
  ASSERT_TRUE(WaitForWords(pty,
                           "You: ace of hearts.\r\nDealer: five of clubs.\r\n"
                           "You: king of diamonds.\r\nYou hit 21.\r\n"));
  ASSERT_TRUE(WaitForWords(pty, "Any key turns card.\r\n"));
}

TEST(WordsEndToEnd, SessionIsPlayedByKeysInPlainLines) {
  PtyScreen pty(WordsGame());
  PlayToTheNatural(pty);
  const std::pair<const char*, const char*> kSteps[] = {
      {"Any key turns card.\r\n", "x"},
      {"Dealer turns the hole card: nine of spades.\r\n", nullptr},
      {"you beat the dealer.\r\nJust hit any key.\r\n", "x"},
      {"You won: $20.\r\nBankroll is: $5,020.\r\n", nullptr},
      {"To clear this screen.\r\nJust hit any key.\r\n", "x"},
      {"Any key. Q: quit.\r\n", "Q"},
      {"Hit any key to return to DOS.\r\n", "x"},
  };
  for (const auto& [text, keys] : kSteps) {
    ASSERT_TRUE(WaitForWords(pty, text)) << "never said: " << text << "\n" << pty.output();
    if (keys != nullptr) pty.Send(keys);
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

  const std::pair<const char*, const char*> kReviews[] = {
      {kF4, "Any key turns card.\r\n"},
      {kF9, "You have 21: ace of hearts, king of diamonds. Dealer shows five of clubs.\r\n"},
      {kCtrlR, "Your bet is: $10. Bankroll is: $5,000.\r\n"},
  };
  for (const auto& [key, answer] : kReviews) {
    const std::size_t before = pty.output().size();
    pty.Send(key);
    ASSERT_TRUE(WaitForWords(pty, answer, before)) << "no answer: " << answer;
  }
  // None of them was taken as the any key the game waits for.
  pty.Drain(0.5);
  EXPECT_EQ(pty.output().find("hole card"), std::string::npos);
  pty.Send("x");
  EXPECT_TRUE(WaitForWords(pty, "Dealer turns the hole card: nine of spades.\r\n"));
  pty.Send("\x03");
  EXPECT_EQ(pty.WaitExit(), 130);
}

// The terminal stops reading (a stuck terminal, a suspended ssh): the lines wait unseen, and an
// ending still ends the game, with the modes given back.
TEST(WordsEndToEnd, EndingsWhileTheTerminalReadsNothing) {
  for (const StalledEnding& ending : kStalledEndings) {
    SCOPED_TRACE(ending.name);
    PtyScreen pty(WordsGame());
    ASSERT_TRUE(WaitForWords(pty, "P: play the game. I: read instructions.\r\n"));
    // Each F4 says the question again: far more lines than the terminal's buffers hold.
    std::string presses;
    for (int i = 0; i < 4000; ++i) presses += kF4;
    pty.Send(presses);
    usleep(300000);
    ExpectEndingBehindUnreadOutput(pty, ending, LeftScreen::kLines);
  }
}

// Every signal that would end the game gives the terminal's modes back first, then ends it as
// itself.
TEST(WordsEndToEnd, EveryTerminatingSignalGivesTheTerminalBack) {
  ExpectEveryTerminatingSignalGivesTheTerminalBack(WordsGame(), [](PtyScreen& pty) {
    return WaitForWords(pty, "P: play the game. I: read instructions.\r\n");
  });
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
    EXPECT_TRUE(WaitForWords(pty, "P: play the game. I: read instructions.\r\n")) << c.name;
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130) << c.name;
    EXPECT_EQ(pty.output().find('\x1b'), std::string::npos) << c.name;
    EXPECT_NE(pty.output().find("*Break*\r\n"), std::string::npos) << c.name;
    ExpectModesRestored(pty);
  }
}

}  // namespace
}  // namespace quintaro
