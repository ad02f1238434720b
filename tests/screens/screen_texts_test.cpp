// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Every text of the screens outside a hand, at its place in its colours, and nothing else drawn.
#include <gtest/gtest.h>

#include <vector>

#include "headless/headless_host.h"
#include "screens/screens.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

using test::Rect;
using test::TextRun;

// A blank line still counts as drawn: its cells change from the test's fill to black on green, so
// the sharing notice has to list them. Placed at column 9, it covers columns 9 to 72.
const Text kBlank64(64, ' ');

// One screen and what it must leave behind. The test runs `show` on a fresh console and compares
// the grid, the colours and the tone log with these fields.
struct ScreenCase {
  const char* name;
  void (*show)(Console&);
  std::vector<TextRun> texts;  // as the player sees them at the end
  // These need not be the colours of the last text listed: the limit choice lists a black option
  // line last but ends with 4 on 2, the colours of its key letters.
  int last_fg;                 // the colours left in force
  int last_bg;
  // Leaving this empty also selects the stricter check, in which the changed cells must be exactly
  // those of the texts.
  std::vector<Rect> also_drawn;  // areas the screen may draw besides its texts
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A text gives its row, first column, characters, foreground and background; an area
// gives its top row, left column, bottom row and right column, both ends included.
const std::vector<ScreenCase>& Screens() {
  static const std::vector<ScreenCase> cases = {
      {"title",
       ShowTitle,
       {
           {18, 31, "V E R S I O N    1 . O", 0, 2},
           {21, 17, "        (CAPS LOCK MUST BE TURNED ON NOW)", 0, 7},
           {22, 17, "   P = PLAY THE GAME     I = READ INSTRUCTIONS", 0, 7},
       },
       0,
       7,
       {{9, 11, 15, 70}}},
      {"sharing notice",
       ShowSharingNotice,
       {
           {6, 26, "V E R A N T O   S H A R E W A R E", 15, 2},
           {8, 9, kBlank64, 0, 2},
           {9, 9, "  P L E A S E   G I V E   A L L   O F   Y O U R   F R I E N D S ", 0, 2},
           {10, 9, kBlank64, 0, 2},
           {11, 9, "              A   C O P Y   O F   Q U I N T A R O               ", 0, 2},
           {12, 9, kBlank64, 0, 2},
           {13, 9, kBlank64, 0, 2},
           {14, 9, kBlank64, 0, 2},
           {15, 9, kBlank64, 0, 2},
           {16, 9, "                       T H A N K   Y O U                        ", 0, 2},
           {17, 9, kBlank64, 0, 2},
           {18, 9, "       F O R   Y O U R   A N T I C I P A T E D   H E L P        ", 0, 2},
           {22, 34, " (HIT ANY KEY)", 0, 7},
       },
       0,
       7,
       {}},
      {"instructions",
       ShowInstructions,
       {
           {6, 20, "Q U I N T A R O     I N S T R U C T I O N S", 15, 2},
           {8, 9, "ON THE NEXT SCREEN, YOU WILL BE SELECTING THE LIMIT TO BREAK THE", 0, 2},
           {9, 9, "BANK. THIS GAME IS PLAYED JUST LIKE CASINO BLACK JACK.  WHEN YOU", 0, 2},
           {10, 9, "START, YOU WILL BE CREDITED WITH $5,000. YOU ARE ABLE TO BET ANY", 0, 2},
           {11, 9, "ANY AMOUNT THAT YOU CHOOSE PROVIDING IT IS BETWEEN $10 AND $500.", 0, 2},
           {12, 9, "IF YOUR BET IS LESS THAN $10,  OR IS MORE THAN $500, YOU WILL BE", 0, 2},
           {13, 9, "ASKED TO TRY AGAIN.  YOU WILL NEVER BE ALLOWED TO MAKE A BET FOR", 0, 2},
           {14, 9, "MORE THAN YOUR BANKROLL.  THE GAME WILL AUTOMATICALLY END IF YOU", 0, 2},
           {15, 9, "LOSE ALL OF YOUR MONEY.  IF THIS HAPPENS, SIMPLY START AGAIN FOR", 0, 2},
           {16, 9, "MORE QUINTARO ACTION.  WHEN YOUR BANKROLL REACHES THE LIMIT THAT", 0, 2},
           {17, 9, "YOU SELECTED, YOU WILL HAVE BROKEN THE BANK!!  YOU WILL BE GIVEN", 0, 2},
           {18, 9, "AN OPPORTUNITY TO QUIT PLAYING QUINTARO AFTER YOU PLACE EACH BET.", 0, 2},
           {22, 34, " (HIT ANY KEY)", 0, 7},
       },
       0,
       7,
       {}},
      {"limit choice",
       ShowLimitChoice,
       {
           {6, 28, "S E T    T H E    L I M I T", 0, 2},
           {8, 23, "T O    B R E A K    T H E    B A N K", 0, 2},
           {11, 26, "PLEASE MAKE YOUR SELECTION NOW", 4, 2},
           // Each key letter stands red in the second blank of its black option line.
           {13, 25, " ", 0, 2},
           {13, 26, "A", 4, 2},
           {13, 27, "=  $10,000  FOR  NOVICE GAMBLERS", 0, 2},
           {15, 25, " ", 0, 2},
           {15, 26, "B", 4, 2},
           {15, 27, "=  $20,000  FOR  LAS VEGAS WEEKENDERS", 0, 2},
           {17, 25, " ", 0, 2},
           {17, 26, "C", 4, 2},
           {17, 27, "=  $30,000  FOR  ALANTIC CITY EXPERTS", 0, 2},
       },
       4,
       2,
       {}},
      {"busted",
       ShowBusted,
       {
           {7, 22, "Y O U    J U S T    G O T    B U S T E D", 0, 2},
           {11, 19, "B E T T E R    L U C K    N E X T    T I M E", 31, 2},
           {15, 17, "JUST LOAD QUINTARO AGAIN FOR MORE PLAYING ACTION", 0, 2},
           {18, 23, "(HIT ANY KEY TO END THIS EXCITEMENT)", 4, 2},
       },
       4,
       2,
       {}},
  };
  return cases;
}

TEST(ScreenTexts, EveryScreenShowsItsTextsAndDrawsNothingElse) {
  for (const auto& c : Screens()) {
    // A new console for each case keeps the keys, colours and tones of one screen from reaching
    // the next.
    HeadlessConsole h;
    h.con.SetColor(5, 5);  // a colour no screen uses, so every drawn cell shows as changed
    h.con.ClearScreen();
    // The key has to be queued before the screen runs, since nothing can push one while `show` is
    // waiting. Every case gets it, and whether a screen takes it is not checked here.
    h.host.PushKey("k");  // ends the busted screen's siren before it starts
    // This is a copy, taken after the fill and before the screen draws; a reference to the
    // console's grid would change along with it and show no difference.
    const Grid before = h.con.grid();
    c.show(h.con);
    EXPECT_TRUE(test::Shows(h.con.grid(), c.texts)) << "case " << c.name;
    std::vector<Rect> areas = c.also_drawn;
    for (const TextRun& t : c.texts) {
      // The last column is included, hence the minus 1: 64 characters from column 9 end at 9 + 64
      // - 1 = 72, and a single blank at column 25 ends at 25.
      areas.push_back({t.row, t.col, t.row, t.col + static_cast<int>(t.text.size()) - 1});
    }
    // An area in `also_drawn` allows drawing without asking for every cell in it, so such a case
    // is only checked for changes outside its areas. The title is the one case with such an area,
    // rows 9 to 15.
    if (c.also_drawn.empty()) {
      EXPECT_TRUE(test::ChangedExactly(before, h.con.grid(), areas)) << "case " << c.name;
    } else {
      EXPECT_TRUE(test::ChangedOnlyWithin(before, h.con.grid(), areas)) << "case " << c.name;
    }
    EXPECT_EQ(h.con.fg(), c.last_fg) << "case " << c.name;
    EXPECT_EQ(h.con.bg(), c.last_bg) << "case " << c.name;
    // This holds for the busted screen too, because the key queued above ends its siren before the
    // first tone.
    EXPECT_TRUE(h.host.tones().empty()) << "case " << c.name;
  }
}

}  // namespace
}  // namespace quintaro
