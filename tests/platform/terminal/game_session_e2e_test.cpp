// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// One whole session of the real game on the real front end in a pseudo-terminal: the title, the
// limit, a bet, the deal, a stand, the dealer's play, the another-hand panel, Q and the end, with
// the cards scripted so that the session takes the same path every time; on a terminal with an
// alternate screen and on one without (the Linux console), where the last screen stays in sight.
#include <gtest/gtest.h>
#include <termios.h>

#include <string>

#include "pty_screen.h"

namespace quintaro {
namespace {

// Times `text` shows on the terminal's screen.
int TimesShown(const PtyScreen& pty, const std::string& text) {
  int times = 0;
  for (int row = 0; row < pty.rows(); ++row) {
    const std::string line = pty.RowText(row);
    for (auto at = line.find(text); at != std::string::npos; at = line.find(text, at + 1)) ++times;
  }
  return times;
}

bool RowsBlank(const PtyScreen& pty, int first, int last) {
  for (int row = first; row <= last; ++row) {
    if (!pty.RowText(row).empty()) return false;
  }
  return true;
}

class GameSessionEndToEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(GameSessionEndToEnd, TitleToQuitAndTheTerminalGivenBack) {
  const std::string term = GetParam();
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_PATH};
  // Dealt in turn: player 10, dealer hole 8, player 10, dealer up 7, then the dealer's draw 10.
  options.env = {{"QUINTARO_CARDS", "10:1,7:2,10:3,8:4"}, {"TERM", term}};
  PtyScreen pty(options);

  struct Step {
    const char* wait_for;  // shown on the screen before the key is pressed
    const char* key;       // none: only a check of the screen
  } steps[] = {
      {"P = PLAY THE GAME", "P"},
      {"T H A N K   Y O U", "x"},
      {"A=  $10,000  FOR  NOVICE GAMBLERS", "A"},
      {"ENJOY QUINTARO", "x"},
      {"NOW & ENTER: $", "100\r"},
      {"YOUR BET WAS $ 100", "x"},
      {"CHECK OUT YOUR CARDS", "x"},
      {"B = STAND PAT", "B"},
      {"CARDS TOTALED 20", ""},
      {"(ANY KEY TURNS CARD)", "x"},
      {"(ANY KEY TO DEAL CARD)", "x"},
      {"THE DEALER BUSTED!", "x"},
      {"YOU WON:  $  100", "x"},
      {"HOW ABOUT ANOTHER", "Q"},
      {"HIT ANY KEY TO RETURN TO DOS", "x"},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains(step.wait_for); }, 20))
        << "step " << step.wait_for << " never came; row 21: " << pty.RowText(21);
    if (std::string(step.wait_for) == "NOW & ENTER: $") {
      EXPECT_TRUE(pty.WaitUntil([&] { return pty.cursor_visible(); })) << "no cursor at the bet";
      EXPECT_EQ(pty.cursor_row(), 21);
      EXPECT_EQ(pty.cursor_col(), 19);
    }
    pty.Send(step.key);
  }
  EXPECT_EQ(pty.WaitExit(20), 0);
  pty.Drain(0.1);
  // The farewell key clears rows 1 to 24: that last screen, not the farewell, is what a terminal
  // without an alternate screen keeps; with one, the screen from before the game is back.
  EXPECT_EQ(TimesShown(pty, "RETURN TO DOS"), 0);
  EXPECT_EQ(TimesShown(pty, "VERSION 1.0"), 0);
  EXPECT_TRUE(RowsBlank(pty, 0, 23));
  EXPECT_FALSE(pty.alt_screen());
  EXPECT_TRUE(pty.cursor_visible());
  const termios now = pty.Modes();
  EXPECT_EQ(now.c_lflag, pty.initial_modes().c_lflag);
  EXPECT_EQ(now.c_iflag, pty.initial_modes().c_iflag);
  EXPECT_EQ(now.c_cc[VINTR], pty.initial_modes().c_cc[VINTR]);
}

std::string TerminalName(const ::testing::TestParamInfo<const char*>& terminal) {
  return std::string(terminal.param) == "linux" ? "LinuxConsole" : "Xterm256";
}
INSTANTIATE_TEST_SUITE_P(Terminals, GameSessionEndToEnd,
                         ::testing::Values("xterm-256color", "linux"), TerminalName);

// Ctrl-C leaves "*Break*" on the grid. Where the terminal keeps the last screen the player sees
// it there, under the title; where the alternate screen takes the grid away it is printed once
// more on the screen given back. Either way it is seen once.
TEST(GameSessionBreak, BreakIsSeenOnceWithAndWithoutAnAlternateScreen) {
  struct Case {
    const char* term;
    bool title_kept;
  } cases[] = {{"linux", true}, {"xterm-256color", false}, {"xterm", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    PtyScreen::Options options;
    options.argv = {QUINTARO_SCRIPTED_PATH};
    options.env = {{"TERM", c.term}};
    PtyScreen pty(options);
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("P = PLAY THE GAME"); }));
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130);
    pty.Drain(0.1);
    EXPECT_EQ(TimesShown(pty, "*Break*"), 1);
    EXPECT_EQ(TimesShown(pty, "P = PLAY THE GAME"), c.title_kept ? 1 : 0);
    EXPECT_FALSE(pty.alt_screen());
    EXPECT_TRUE(pty.cursor_visible());
  }
}

}  // namespace
}  // namespace quintaro
