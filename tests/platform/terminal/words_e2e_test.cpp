// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Words mode in a pseudo-terminal: a session played by keys from the lines it writes, plain
// lines only, nothing written at a wait, the review keys, and the ways words mode is started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "modes_restored.h"
#include "named_keys.h"
#include "pty_screen.h"
#include "stalled_reader.h"
#include "terminating_signals.h"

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

// The rows of the output, split at its line ends.
std::vector<std::string> Rows(const std::string& out) {
  std::vector<std::string> rows;
  std::size_t at = 0;
  for (std::size_t end; (end = out.find("\r\n", at)) != std::string::npos; at = end + 2) {
    rows.push_back(out.substr(at, end - at));
  }
  rows.push_back(out.substr(at));
  return rows;
}

// A row as the terminal shows it, Backspace moving back over what it erases, and the column the
// cursor stands at after it.
std::pair<std::string, std::size_t> Shown(const std::string& row) {
  std::u32string cells;
  std::size_t cursor = 0;
  for (std::size_t i = 0; i < row.size();) {
    const auto byte = static_cast<unsigned char>(row[i]);
    if (byte == '\b') {
      cursor -= cursor > 0 ? 1 : 0;
      ++i;
      continue;
    }
    std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t ch = length == 1 ? byte : static_cast<char32_t>(byte & (0x7F >> length));
    for (std::size_t k = 1; k < length && i + k < row.size(); ++k) {
      ch = (ch << 6) | (static_cast<unsigned char>(row[i + k]) & 0x3F);
    }
    i += length;
    if (cursor < cells.size()) {
      cells[cursor] = ch;
    } else {
      cells.push_back(ch);
    }
    ++cursor;
  }
  std::string shown;
  for (char32_t ch : cells) shown += Utf8(ch);
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return {shown, cursor};
}

// Whether a row is the bet entry's, a line of its own that never wraps.
bool IsEntryRow(const std::string& row) {
  return row.starts_with("Now and enter: $ ") || row.starts_with("Your bet so far: ");
}

// The last line written: its rows back to the one before that ended a sentence or an entry.
std::string LastLine(const std::vector<std::string>& rows) {
  std::string line = rows.back();
  if (IsEntryRow(line)) return line;
  for (auto row = rows.rbegin() + 1; row != rows.rend(); ++row) {
    if (row->empty() || IsEntryRow(*row) ||
        std::string_view(".!?").find(row->back()) != std::string_view::npos) {
      break;
    }
    line.insert(0, " ").insert(0, *row);
  }
  return line;
}

// A session played as a listener plays it: at each wait the key is chosen from the question
// said last. The keys typed at the limit screen, the bets and the choices are taken in turn.
struct WordsSession {
  const char* name;
  const char* cards;
  std::vector<std::string> limit_keys;
  std::vector<std::string> bets;
  std::vector<std::string> choices;
};

const WordsSession kWordsSessions[] = {
    // Nineteen against twos: the dealer draws six cards to 16 and stops at eight.
    {"DealerDrawsToEightCards", "10:1,2:2,9:3,2:4,2:1,2:2,2:3,2:4,2:1,2:2", {"A"}, {"10"}, {"B"}},
    {"RefusedBetWithNothingShown", kNaturalCards, {"A"}, {"9.995", "10"}, {}},
    {"LowerCaseLetterAtTheLimit", kNaturalCards, {"a", "A"}, {"10"}, {}},
    {"DealerVerdict", "10:1,10:2,9:3,7:4", {"A"}, {"10"}, {"B"}},
    {"Bust", "10:1,9:2,6:3,5:4,10:1", {"A"}, {"10"}, {"A"}},
    {"SplitRound", "8:1,10:2,8:3,7:4,3:3,10:4", {"A"}, {"10"}, {"D", "B", "B"}},
};

void PrintTo(const WordsSession& session, std::ostream* out) {
  *out << session.name;
}

std::string Next(std::deque<std::string>& keys, const char* what) {
  EXPECT_FALSE(keys.empty()) << "asked once more than scripted: " << what;
  if (keys.empty()) return "x";
  std::string key = keys.front();
  keys.pop_front();
  return key;
}

// Plays `session` in a terminal `cols` wide, checking every wait: the last line names a key and
// the cursor stands after it; after the table is cleared the review says no cards and only the
// bankroll. The whole output.
std::string PlayInWords(const WordsSession& session, int cols) {
  PtyScreen::Options options = WordsGame();
  options.cols = cols;
  options.env.back() = {"QUINTARO_CARDS", session.cards};
  PtyScreen pty(options);
  std::deque<std::string> limit_keys(session.limit_keys.begin(), session.limit_keys.end());
  std::deque<std::string> bets(session.bets.begin(), session.bets.end());
  std::deque<std::string> choices(session.choices.begin(), session.choices.end());
  std::size_t written = 0;
  auto answer = [&](const char* key) {
    written = pty.output().size();
    pty.Send(key);
    EXPECT_TRUE(pty.WaitForKeyWait(written)) << "no answer to a review key";
    return LastLine(Rows(pty.output().substr(written)));
  };
  for (int wait = 1;; ++wait) {
    if (!pty.WaitForKeyWait(written)) {
      ADD_FAILURE() << "wait " << wait << " never came\n" << pty.output();
      return pty.output();
    }
    const std::vector<std::string> rows = Rows(pty.output());
    const std::string line = LastLine(rows);
    EXPECT_TRUE(NamesAKey(line)) << "wait " << wait << " asks nothing: " << line << "\n"
                                 << pty.output();
    const auto [shown, cursor] = Shown(rows.back());
    EXPECT_EQ(pty.RowText(pty.cursor_row()), shown) << "the cursor is not on the last line";
    EXPECT_EQ(pty.cursor_col(), std::min<int>(static_cast<int>(cursor), cols - 1))
        << "the cursor is not after the last line: " << shown;

    std::string key = "x";
    if (line.find("P: play the game") != std::string::npos) {
      key = "P";
    } else if (line.find("Capital A") != std::string::npos) {
      key = Next(limit_keys, "the limit");
    } else if (line == "Now and enter: $ ") {
      key = Next(bets, "the bet") + "\r";
    } else if (line.find("Players options") != std::string::npos) {
      key = Next(choices, "the choice");
    } else if (line.find("Q: quit") != std::string::npos) {
      EXPECT_EQ(answer(kF9), "No cards are on the table.") << "F9 after the table is cleared";
      const std::string money = answer(kCtrlR);
      EXPECT_TRUE(money.starts_with("Bankroll is: $") && money.find("bet") == std::string::npos)
          << "Ctrl-R after the table is cleared: " << money;
      key = "Q";
    } else if (line.find("return to DOS") != std::string::npos) {
      pty.Send("x");
      break;
    }
    written = pty.output().size();
    pty.Send(key);
  }
  EXPECT_EQ(pty.WaitExit(), 0);
  EXPECT_TRUE(limit_keys.empty() && bets.empty() && choices.empty()) << "a scripted key unused";
  for (const std::string& row : Rows(pty.output())) {
    const auto [shown, cursor] = Shown(row);
    EXPECT_LE(cursor, static_cast<std::size_t>(cols)) << "wider than the terminal: " << row;
  }
  return pty.output();
}

// The output with its line ends as blanks: the same words at every width when lines are broken
// only between words.
std::string Unbroken(std::string out) {
  for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;) out.replace(at, 2, " ");
  return out;
}

class WordsSessionTest : public testing::TestWithParam<WordsSession> {};

TEST_P(WordsSessionTest, EveryWaitAsksLastUnderTheCursorInLinesThatFit) {
  const std::string wide = PlayInWords(GetParam(), 80);
  const std::string narrow = PlayInWords(GetParam(), 40);
  EXPECT_EQ(Unbroken(narrow), Unbroken(wide)) << "a word cut, or other words, at 40 columns";
  EXPECT_GT(Rows(narrow).size(), Rows(wide).size());
}

INSTANTIATE_TEST_SUITE_P(WordsEndToEnd, WordsSessionTest, testing::ValuesIn(kWordsSessions),
                         [](const testing::TestParamInfo<WordsSession>& param) {
                           return std::string(param.param.name);
                         });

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
    ExpectEndingBehindUnreadOutput(pty, ending, LeftScreen::kLines);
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

// Every signal that would end the game gives the terminal's modes back first, then ends it as
// itself.
TEST(WordsEndToEnd, EveryTerminatingSignalGivesTheTerminalBack) {
  ExpectEveryTerminatingSignalGivesTheTerminalBack(WordsGame(), [](PtyScreen& pty) {
    return WaitForQuestion(pty, "\r\nP: play the game. I: read instructions.");
  });
}

TEST(WordsEndToEnd, LinesAreBrokenToTheWidthAfterAResize) {
  PtyScreen pty(WordsGame());
  ASSERT_TRUE(WaitForQuestion(pty, "\r\nP: play the game. I: read instructions."));
  pty.Resize(25, 30);
  pty.Drain(0.2);
  pty.Send(kF4);
  EXPECT_TRUE(WaitForQuestion(pty, "\r\nP: play the game. I: read\r\ninstructions."))
      << pty.output();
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
