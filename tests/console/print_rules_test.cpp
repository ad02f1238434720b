// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The print rules of the text screen: colours, the print position, line ends and scrolling.
#include <gtest/gtest.h>

#include "headless/headless_host.h"
#include "support/printers.h"

namespace quintaro {
namespace {

// The tests place the print position, set colours and print, then compare the cells, the position
// and the colours with what the screen rules demand. The fixture holds one fresh console per test,
// and the table tests build another for each case so that nothing carries over. Two rules run
// through the cases: a full row leaves the position in column 81 until more is printed, and
// scrolling or clearing covers rows 1 to 24 but leaves row 25 alone.
class PrintRules : public ::testing::Test {
 protected:
  // Marks every row with its own letter so that a scroll shows where each row went.
  void FillRows() {
    for (int r = 1; r <= kRows; ++r) {
      t.con.Locate(r, 1);
      // Row 1 gets A, row 24 gets X and row 25 gets Y. Exactly 80 characters leave the position in
      // column 81, so even filling row 25 does not scroll.
      t.con.PrintText(Text(kCols, static_cast<char>('A' + r - 1)));
    }
  }
  const Grid& grid() { return t.con.grid(); }
  HeadlessConsole t;
};

TEST_F(PrintRules, StartsWhiteOnBlackAtTheTopLeftWithTheCursorHidden) {
  EXPECT_EQ(t.con.fg(), 7);
  EXPECT_EQ(t.con.bg(), 0);
  EXPECT_EQ(t.con.row(), 1);
  EXPECT_EQ(t.con.col(), 1);
  EXPECT_FALSE(grid().cursor_shown);
  EXPECT_EQ(grid().at(1, 1), (Cell{32, 7, 0, false}));
}

TEST_F(PrintRules, PositionAfterPrints) {
  struct {
    const char* name;
    int row, col;
    Text text;
    bool line_end;
    int want_row, want_col;
  } kCases[] = {
      {"text stays behind its last character", 5, 10, "ABC", false, 5, 13},
      {"ending in column 80 leaves column 81", 5, 78, "ABC", false, 5, 81},
      {"one character at 23,80 with a line end", 23, 80, "|", true, 24, 1},
      {"a line end after column 81 goes one row down", 7, 1, Text(80, 'x'), true, 8, 1},
      {"81 characters wrap into the next row", 3, 1, Text(81, 'x'), false, 4, 2},
      {"an empty line is a line end", 9, 40, "", true, 10, 1},
      {"a line end on row 25 stays on row 25", 25, 5, "", true, 25, 1},
  };
  for (const auto& c : kCases) {
    HeadlessConsole h;
    h.con.Locate(c.row, c.col);
    if (c.line_end) {
      // After 80 characters from 7,1 the position is column 81 of row 7, so the line end goes to
      // row 8. Wrapping at once would make it row 9.
      h.con.PrintLine(c.text);
    } else {
      h.con.PrintText(c.text);
    }
    EXPECT_EQ(h.con.row(), c.want_row) << "case " << c.name;
    EXPECT_EQ(h.con.col(), c.want_col) << "case " << c.name;
  }
}

TEST_F(PrintRules, EightyOneCharactersPutTheLastInColumnOneOfTheNextRow) {
  t.con.Locate(3, 1);
  t.con.PrintText(Text(80, 'a') + "b");
  EXPECT_EQ(RowText(grid(), 3), Text(80, 'a'));
  EXPECT_EQ(CellsText(grid(), 4, 1, 2), "b ");
}

TEST_F(PrintRules, LineEndAtRow23DoesNotScroll) {
  FillRows();
  t.con.Locate(23, 80);
  t.con.PrintLine("|");
  // The bar in column 80 leaves the wrap pending. Had it moved to row 24 at once, the line end
  // would have scrolled and row 1 would show B.
  EXPECT_EQ(RowText(grid(), 1), Text(kCols, 'A'));
  EXPECT_EQ(RowText(grid(), 23), Text(79, 'W') + "|");
}

TEST_F(PrintRules, LineEndAtRow24ScrollsRowsOneTo24AndLeavesRow25) {
  FillRows();
  t.con.SetColor(14, 2);
  t.con.Locate(24, 1);
  t.con.PrintLine("last");
  EXPECT_EQ(t.con.row(), 24);
  EXPECT_EQ(t.con.col(), 1);
  EXPECT_EQ(RowText(grid(), 1), Text(kCols, 'B'));
  EXPECT_EQ(RowText(grid(), 22), Text(kCols, 'W'));
  // "last" overwrote the first four X cells of row 24, and the scroll then carried that row up to
  // 23.
  EXPECT_EQ(RowText(grid(), 23), "last" + Text(76, 'X'));
  EXPECT_EQ(RowText(grid(), 24), Text(kCols, ' '));
  EXPECT_EQ(grid().at(24, 80), (Cell{32, 14, 2, false})) << "new row in the current colours";
  EXPECT_EQ(RowText(grid(), 25), Text(kCols, 'Y'));
  // The row below the scrolled area keeps its old colours as well as its text.
  EXPECT_EQ(grid().at(25, 1), (Cell{'Y', 7, 0, false}));
}

TEST_F(PrintRules, ColoursOfPrintedCells) {
  struct {
    int fg, bg;
    Text text;
    Cell want;
  } kCases[] = {
      {0, 2, Text(5, '\0'), Cell{0, 0, 2, false}},  // a run of code 0: a plain green area
      {31, 4, "A", Cell{'A', 15, 4, true}},         // bright white, blinking, on red
      {16, 7, "B", Cell{'B', 0, 7, true}},          // black, blinking, on white
      {15, 0, "\xdb", Cell{0xdb, 15, 0, false}},
  };
  for (const auto& c : kCases) {
    HeadlessConsole h;
    // A foreground of 16 or more means blinking, with 16 taken off for the colour: 31 gives 15
    // blinking and 16 gives 0 blinking.
    h.con.SetColor(c.fg, c.bg);
    h.con.Locate(10, 10);
    h.con.PrintText(c.text);
    for (int i = 0; i < static_cast<int>(c.text.size()); ++i) {
      EXPECT_EQ(h.con.grid().at(10, 10 + i), c.want) << "case " << c.fg << " on " << c.bg;
    }
    // Five characters of code 0 from column 10 end in column 15, so the zero neither ends the text
    // nor is skipped.
    EXPECT_EQ(h.con.col(), 10 + static_cast<int>(c.text.size())) << "code 0 takes one cell";
  }
}

TEST_F(PrintRules, ColourChangeKeepsCellsOnScreen) {
  t.con.SetColor(14, 1);
  t.con.Locate(2, 2);
  t.con.PrintText("Y");
  t.con.SetColor(12, 3);
  EXPECT_EQ(grid().at(2, 2), (Cell{'Y', 14, 1, false}));
}

TEST_F(PrintRules, ClearScreenBlanksRowsOneTo24InTheCurrentColours) {
  // The marked rows make a clear that misses a row, or touches row 25, show up.
  FillRows();
  t.con.Locate(12, 40);
  t.con.SetColor(15, 0);
  t.con.ClearScreen();
  for (int r = 1; r <= kScrollRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      ASSERT_EQ(grid().at(r, c), (Cell{32, 15, 0, false})) << "cell " << r << "," << c;
    }
  }
  EXPECT_EQ(RowText(grid(), 25), Text(kCols, 'Y'));
  EXPECT_EQ(t.con.row(), 1);
  EXPECT_EQ(t.con.col(), 1);
}

TEST_F(PrintRules, SetTextModeAgainChangesNothing) {
  t.con.SetColor(12, 3);
  t.con.Locate(4, 7);
  t.con.PrintText("kept");
  // This must be a copy: grid() returns a reference to the live grid, which would be compared with
  // itself below.
  const Grid before = grid();
  t.con.SetTextMode();
  EXPECT_EQ(grid(), before);
  EXPECT_EQ(t.con.row(), 4);
  EXPECT_EQ(t.con.col(), 11);
  EXPECT_EQ(t.con.fg(), 12);
  EXPECT_EQ(t.con.bg(), 3);
}

TEST(CharTexts, CharTextAndRepeatChar) {
  struct {
    Text got, want;
  } kCases[] = {
      {Console::CharText(0), Text(1, '\0')},
      {Console::CharText(205), "\xcd"},
      {Console::RepeatChar(3, 178), "\xb2\xb2\xb2"},
      {Console::RepeatChar(0, 178), ""},
      {Console::RepeatChar(4, Text(1, '\0')), Text(4, '\0')},
      {Console::RepeatChar(2, "-="), "--"},
      {Console::RepeatChar(255, 'x').substr(250), "xxxxx"},
  };
  // A text argument repeats only its first character, so "-=" twice gives "--". The last case
  // takes the tail from offset 250, and its five characters prove the length of 255.
  for (const auto& c : kCases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace quintaro
