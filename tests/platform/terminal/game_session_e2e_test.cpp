// One whole session of the real game on the real front end in a pseudo-terminal: the title, the
// limit, a bet, the deal, a stand, the dealer's play, the another-hand panel, Q and the end, with
// the cards scripted so that the session takes the same path every time.
#include <gtest/gtest.h>
#include <termios.h>

#include <string>

#include "pty_screen.h"

namespace quintaro {
namespace {

TEST(GameSessionEndToEnd, TitleToQuitAndTheTerminalGivenBack) {
  PtyScreen::Options options;
  options.argv = {QUINTARO_SCRIPTED_PATH};
  // Dealt in turn: player 10, dealer hole 8, player 10, dealer up 7, then the dealer's draw 10.
  options.env = {{"QUINTARO_CARDS", "10:1,7:2,10:3,8:4"}};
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
  EXPECT_FALSE(pty.alt_screen());
  EXPECT_TRUE(pty.cursor_visible());
  const termios now = pty.Modes();
  EXPECT_EQ(now.c_lflag, pty.initial_modes().c_lflag);
  EXPECT_EQ(now.c_iflag, pty.initial_modes().c_iflag);
  EXPECT_EQ(now.c_cc[VINTR], pty.initial_modes().c_cc[VINTR]);
}

}  // namespace
}  // namespace quintaro
