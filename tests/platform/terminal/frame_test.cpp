// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The frame composer: the grid placed in terminals of every size, blink, glyphs and the cursor.
#include "platform/terminal/frame.h"

#include <gtest/gtest.h>

#include <string>

namespace quintaro::terminal {
namespace {

constexpr BlinkPhase kShown{};
constexpr BlinkPhase kHidden{.glyphs_on = false, .cursor_on = true};

// Grid positions count from 1 and frame positions from 0, so the blinking cell at (10, 5) is
// looked up at (9, 4). The other marks sit on two opposite corners of the first 24 rows and on row
// 25, which a 24-row terminal has no room for.
Grid MarkedGrid() {
  Grid grid;
  grid.at(1, 1) = Cell{201, 14, 1, false};
  grid.at(24, 80) = Cell{188, 15, 4, false};
  grid.at(25, 1) = Cell{'Z', 7, 0, false};
  grid.at(10, 5) = Cell{3, 4, 7, true};
  return grid;
}

// Each character is cut to one byte, so this suits ASCII text only. Trailing blanks are dropped,
// leading ones kept.
std::string RowText(const Frame& frame, int row) {
  std::string text;
  for (int col = 0; col < frame.cols; ++col) text += static_cast<char>(frame.at(row, col).ch);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The margins are half the room beyond 25 rows and 80 columns, rounded down: 26 x 81 leaves none,
// 27 x 82 gives 1 and 1, and 50 x 200 gives 12 and 60.
TEST(FrameTest, GridIsCentredAndRowTwentyFiveNeedsRoom) {
  struct Case {
    int rows, cols;
    int top, left;
    bool row25_shown;
  } cases[] = {
      {24, 80, 0, 0, false}, {25, 80, 0, 0, true},    {26, 81, 0, 0, true},
      {27, 82, 1, 1, true},  {50, 200, 12, 60, true},
  };
  const Grid grid = MarkedGrid();
  for (const Case& c : cases) {
    const Frame frame = ComposeFrame(grid, c.rows, c.cols, kShown, GlyphSet::kUnicode);
    ASSERT_FALSE(frame.too_small) << "case " << c.rows << "x" << c.cols;
    EXPECT_EQ(frame.at(c.top, c.left), (TermCell{U'╔', 14, 1}))
        << "case " << c.rows << "x" << c.cols;
    EXPECT_EQ(frame.at(c.top + 23, c.left + 79), (TermCell{U'╝', 15, 4}))
        << "case " << c.rows << "x" << c.cols;
    // On 24 rows this position would lie below the frame's last row, so it is read only where row
    // 25 fits.
    if (c.row25_shown) {
      EXPECT_EQ(frame.at(c.top + 24, c.left).ch, U'Z') << "case " << c.rows << "x" << c.cols;
    }
    if (c.left > 0) {
      EXPECT_EQ(frame.at(c.top, c.left - 1), TermCell{}) << "margin, case " << c.cols;
    }
  }
}

// Either dimension alone is enough to fail: 23 rows at full width, or 79 columns at full height.
// The cases give rows first, while the notice gives columns first.
TEST(FrameTest, TooSmallShowsTheSizesAndNothingOfTheGrid) {
  struct Case {
    int rows, cols;
    const char* has;
  } cases[] = {{23, 80, "has 80 x 23"}, {24, 79, "has 79 x 24"}, {10, 30, "has 30 x 10"}};
  for (const Case& c : cases) {
    const Frame frame = ComposeFrame(MarkedGrid(), c.rows, c.cols, kShown, GlyphSet::kUnicode);
    EXPECT_TRUE(frame.too_small) << "case " << c.has;
    std::string all;
    // The bar keeps a phrase from matching across the end of one row and the start of the next.
    for (int row = 0; row < frame.rows; ++row) all += RowText(frame, row) + "|";
    EXPECT_NE(all.find("Terminal too small"), std::string::npos) << "case " << c.has << ": " << all;
    EXPECT_NE(all.find("needs 80 x 24"), std::string::npos) << "case " << c.has << ": " << all;
    EXPECT_NE(all.find(c.has), std::string::npos) << "case " << c.has << ": " << all;
    EXPECT_FALSE(frame.cursor_shown);
  }
  // A terminal narrower than the notice gets as much of it as fits, and nothing breaks.
  const Frame tiny = ComposeFrame(MarkedGrid(), 2, 5, kShown, GlyphSet::kUnicode);
  EXPECT_EQ(RowText(tiny, 0), "Termi");
  EXPECT_EQ(RowText(tiny, 1), "needs");
}

TEST(FrameTest, BlinkHidesOnlyTheGlyph) {
  const Grid grid = MarkedGrid();
  const Frame shown = ComposeFrame(grid, 25, 80, kShown, GlyphSet::kUnicode);
  const Frame hidden = ComposeFrame(grid, 25, 80, kHidden, GlyphSet::kUnicode);
  EXPECT_EQ(shown.at(9, 4), (TermCell{U'♥', 4, 7}));
  // The blank keeps the colours 4 and 7, so the cell's background does not flicker with its glyph.
  EXPECT_EQ(hidden.at(9, 4), (TermCell{U' ', 4, 7}));
  EXPECT_EQ(hidden.at(0, 0), shown.at(0, 0)) << "cells that do not blink stay";
  EXPECT_TRUE(HasBlinkingCells(grid));
  EXPECT_FALSE(HasBlinkingCells(Grid{}));
}

TEST(FrameTest, AsciiStandIns) {
  const Frame frame = ComposeFrame(MarkedGrid(), 25, 80, kShown, GlyphSet::kAscii);
  EXPECT_EQ(frame.at(0, 0).ch, U'+');
  EXPECT_EQ(frame.at(9, 4).ch, U'H');
  // Frame (1, 1) is grid (2, 2), which MarkedGrid leaves untouched: an empty cell stays a blank in
  // ASCII too.
  EXPECT_EQ(frame.at(1, 1).ch, U' ');
}

TEST(FrameTest, CursorOnlyWhileShownAndMovedWithTheGrid) {
  Grid grid;
  grid.cursor_row = 22;
  grid.cursor_col = 20;
  EXPECT_FALSE(ComposeFrame(grid, 25, 80, kShown, GlyphSet::kUnicode).cursor_shown);
  grid.cursor_shown = true;
  const Frame frame = ComposeFrame(grid, 35, 100, kShown, GlyphSet::kUnicode);
  EXPECT_TRUE(frame.cursor_shown);
  // The margin plus the position counted from 0: (35 - 25) / 2 = 5 with row 22 as 21, and below,
  // (100 - 80) / 2 = 10 with column 20 as 19.
  EXPECT_EQ(frame.cursor_row, 5 + 21);
  EXPECT_EQ(frame.cursor_col, 10 + 19);
  grid.cursor_col = 81;  // a full line: the cursor stays on the last column
  EXPECT_EQ(ComposeFrame(grid, 25, 80, kShown, GlyphSet::kUnicode).cursor_col, 79);
  // Row 25 would be index 24, past the last index of 23. Unlike the column, the row is not pulled
  // back to the edge; the cursor is hidden instead.
  grid.cursor_row = 25;  // not on a 24-row terminal
  EXPECT_FALSE(ComposeFrame(grid, 24, 80, kShown, GlyphSet::kUnicode).cursor_shown);
}

}  // namespace
}  // namespace quintaro::terminal
