// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screen checks find the cell that differs, and pass only when every stated cell matches.
#include "support/screen_check.h"

#include <gtest/gtest.h>

#include "headless/headless_host.h"
#include "support/printers.h"

namespace quintaro::test {
namespace {

// A grid with "AB" at (3, 5) in 15 on 4, the second letter blinking.
Grid Sample() {
  // Cells not set here keep the grid's default, a space in 7 on 0, which some of the Shows cases
  // rely on.
  Grid g;
  g.at(3, 5) = Cell{'A', 15, 4, false};
  g.at(3, 6) = Cell{'B', 15, 4, true};
  return g;
}

// Each case states one run against the same grid and differs from a matching one in a single
// respect, so a check that ignored blink, background or foreground would give the wrong answer for
// its case.
TEST(Shows, MatchesTextsColoursAndBlink) {
  const Grid g = Sample();
  struct {
    TextRun run;
    bool ok;
  } kCases[] = {
      {{3, 5, "A", 15, 4}, true},         {{3, 6, "B", 31, 4}, true},  // 31 = 15 blinking
      {{3, 5, "AB", 15, 4}, false},                                    // B blinks
      {{3, 5, "A", 15, 2}, false},                                     // background
      {{3, 5, "A", 7, 4}, false},                                      // foreground
      {{3, 4, " A", 7, 0}, false},         // (3, 4) is a default blank, (3, 5) is not 7 on 0
      {{3, 7, " ", 7, 0}, true},           // untouched cell
      {{3, 80, "  ", 7, 0}, false},        // runs past column 80
      {{1, 1, Rep(80, ' '), 7, 0}, true},  // the whole of row 1
  };
  for (const auto& c : kCases) {
    // The cast takes just pass or fail from the result, so a check that is meant to fail does not
    // fail the test by itself.
    EXPECT_EQ(static_cast<bool>(Shows(g, {c.run})), c.ok)
        << "case " << c.run.row << "," << c.run.col << " \"" << c.run.text << "\" " << c.run.fg
        << " on " << c.run.bg;
  }
}

TEST(Shows, FailureNamesTheCellAndBothValues) {
  // The 'A' matches, so the walk has to go on to the second character and report column 6, not the
  // start of the run.
  const auto result = Shows(Sample(), {{3, 5, "AC", 15, 4}});
  ASSERT_FALSE(result);
  const std::string msg = result.message();
  EXPECT_NE(msg.find("cell (3, 6)"), std::string::npos) << msg;
  EXPECT_NE(msg.find("{code 66 'B' 15 on 4 blink}"), std::string::npos) << msg;
  EXPECT_NE(msg.find("expected {code 67 'C' 15 on 4}"), std::string::npos) << msg;
  // Four blanks stand for columns 1 to 4, then the letters as they are on the grid, not as the run
  // states them.
  EXPECT_NE(msg.find("row 3: |    AB"), std::string::npos) << msg;
}

TEST(Filled, ChecksEveryCellOfTheArea) {
  Grid g;
  // Builds a block of nine cells with code 0, in 0 on 2; the corner at (4, 12) then becomes a
  // space. That one cell separates the cases: kAnyBlank accepts the mix, a plain code 0 does not,
  // and stopping at column 11 leaves the space out.
  for (int row = 2; row <= 4; ++row) {
    for (int col = 10; col <= 12; ++col) g.at(row, col) = Cell{0, 0, 2, false};
  }
  g.at(4, 12).code = 32;
  struct {
    Fill fill;
    bool ok;
  } kCases[] = {
      {{{2, 10, 4, 12}, kAnyBlank, 0, 2}, true},
      {{{2, 10, 4, 12}, 0, 0, 2}, false},  // (4, 12) holds a space
      {{{2, 10, 4, 11}, 0, 0, 2}, true},
      {{{2, 10, 4, 13}, kAnyBlank, 0, 2}, false},  // column 13 is black
      {{{1, 10, 4, 12}, kAnyBlank, 0, 2}, false},  // row 1 is black
      {{{5, 1, 25, 80}, ' ', 7, 0}, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(static_cast<bool>(Filled(g, {c.fill})), c.ok)
        << "case " << c.fill.area.top << "," << c.fill.area.left << " to " << c.fill.area.bottom
        << "," << c.fill.area.right << " code " << c.fill.code;
  }
}

TEST(ChangedCells, ListsEveryDifferenceInRowOrder) {
  Grid before;
  Grid after = before;
  // The changes are made out of row order and each touches a different field, so the test shows
  // both that the result is sorted by position and that a difference in one field is enough.
  after.at(7, 2).fg = 3;
  after.at(1, 80).code = 'x';
  after.at(25, 1).blink = true;
  const std::vector<Pos> expected = {{1, 80}, {7, 2}, {25, 1}};
  EXPECT_EQ(ChangedCells(before, after), expected);
}

// Four cells change: (2, 5) to (2, 7) and (9, 9). Each list of areas goes through both checks,
// which part ways where an area also holds unchanged cells: rows 2 to 9 by columns 5 to 9 hold all
// four changes, yet (2, 8) was kept, so just the looser check passes.
TEST(ChangedExactly, ComparesTheChangedCellsWithTheAreas) {
  Grid before;
  Grid after = before;
  for (int col = 5; col <= 7; ++col) after.at(2, col).code = '#';
  after.at(9, 9).bg = 4;
  struct {
    std::vector<Rect> areas;
    bool exactly;
    bool within;
  } kCases[] = {
      {{{2, 5, 2, 7}, {9, 9, 9, 9}}, true, true},
      {{{2, 5, 2, 7}}, false, false},               // (9, 9) changed outside
      {{{2, 4, 2, 7}, {9, 9, 9, 9}}, false, true},  // (2, 4) did not change
      {{{1, 1, 25, 80}}, false, true},
      {{{2, 5, 9, 9}}, false, true},
  };
  for (const auto& c : kCases) {
    // The message reads the first area, so a case added here needs at least one.
    EXPECT_EQ(static_cast<bool>(ChangedExactly(before, after, c.areas)), c.exactly)
        << "case of " << c.areas.size() << " areas from " << c.areas[0].top << ","
        << c.areas[0].left << " to " << c.areas[0].bottom << "," << c.areas[0].right;
    EXPECT_EQ(static_cast<bool>(ChangedOnlyWithin(before, after, c.areas)), c.within)
        << "case of " << c.areas.size() << " areas from " << c.areas[0].top << ","
        << c.areas[0].left << " to " << c.areas[0].bottom << "," << c.areas[0].right;
  }
}

TEST(LookAlike, BlanksCompareByBackgroundOnly) {
  struct {
    Cell a;
    Cell b;
    bool alike;
  } kCases[] = {
      {{0, 15, 4, false}, {0, 4, 4, false}, true},
      {{0, 15, 4, false}, {32, 4, 4, false}, true},
      {{255, 1, 4, false}, {32, 4, 4, false}, true},
      {{0, 15, 4, false}, {0, 15, 2, false}, false},
      {{0, 15, 4, true}, {0, 15, 4, false}, false},
      {{'A', 15, 4, false}, {'A', 14, 4, false}, false},
      {{'A', 15, 4, false}, {'A', 15, 4, false}, true},
  };
  for (const auto& c : kCases) {
    // Fresh grids for each case keep the other cells equal, so the pair at (12, 40) alone decides
    // the result.
    Grid a;
    Grid b;
    a.at(12, 40) = c.a;
    b.at(12, 40) = c.b;
    EXPECT_EQ(static_cast<bool>(LookAlike(a, b)), c.alike)
        << "case " << DescribeCell(c.a) << " vs " << DescribeCell(c.b);
  }
}

TEST(TextBuilders, MakeTheCodesAsked) {
  // The length is given because the literal holds a zero byte; without it the string would end
  // after the first character.
  EXPECT_EQ(Codes({201, 0, 187}), std::string("\xC9\0\xBB", 3));
  EXPECT_EQ(Rep(3, 205), "\xCD\xCD\xCD");
  // Outline depends on this when a box is two columns wide and has nothing between its corners.
  EXPECT_EQ(Rep(0, 205), "");
}

TEST(Outline, StatesTheEdgesOfSingleAndDoubleBoxes) {
  // Rows 2 to 4 and columns 3 to 6 give two line characters between the corners and one row
  // between the edges, so four runs: top, bottom, left, right.
  const auto single = Outline({2, 3, 4, 6}, Lines::kSingle, 15, 0);
  const std::vector<std::pair<Pos, Text>> kSingle = {{{2, 3}, Codes({218, 196, 196, 191})},
                                                     {{4, 3}, Codes({192, 196, 196, 217})},
                                                     {{3, 3}, Codes({179})},
                                                     {{3, 6}, Codes({179})}};
  // This has to stop the test on a mismatch, since the loop indexes both lists by the expected
  // size.
  ASSERT_EQ(single.size(), kSingle.size());
  for (std::size_t i = 0; i < kSingle.size(); ++i) {
    // The outer parentheses keep the macro from taking the comma inside the braces as one between
    // its arguments.
    EXPECT_EQ((Pos{single[i].row, single[i].col}), kSingle[i].first) << "case " << i;
    EXPECT_EQ(single[i].text, kSingle[i].second) << "case " << i;
    EXPECT_EQ(single[i].fg, 15) << "case " << i;
    EXPECT_EQ(single[i].bg, 0) << "case " << i;
  }
  // The smallest box with an inside: one line character between the corners and one row of sides,
  // so again four runs.
  const auto twin = Outline({1, 1, 3, 3}, Lines::kDouble, 0, 2);
  ASSERT_EQ(twin.size(), 4u);
  EXPECT_EQ(twin[0].text, Codes({201, 205, 187}));
  EXPECT_EQ(twin[1].text, Codes({200, 205, 188}));
  EXPECT_EQ(twin[2].text, Codes({186}));
}

TEST(ColoursInForce, ComparesTheLastColoursSet) {
  HeadlessConsole hc;
  // A blinking foreground shows that the console reports 31 as given; the check against 15, the
  // same colour without blink, must fail.
  hc.con.SetColor(31, 4);
  EXPECT_TRUE(ColoursInForce(hc.con, 31, 4));
  EXPECT_FALSE(ColoursInForce(hc.con, 15, 4));
  EXPECT_FALSE(ColoursInForce(hc.con, 31, 0));
}

TEST(PaintBackdrop, LeavesEveryDrawnCellDistinguishable) {
  HeadlessConsole hc;
  PaintBackdrop(hc.con);
  // The area ends at row 24, the last row PaintBackdrop clears. Asking for ' ' instead of
  // kAnyBlank also pins the code to 32.
  EXPECT_TRUE(Filled(hc.con.grid(), {{{1, 1, 24, 80}, ' ', 13, 5}}));
}

TEST(PrintTo, ShowsCodeGlyphColoursAndBlink) {
  struct {
    Cell cell;
    const char* shown;
  } kCases[] = {
      {{201, 15, 4, false}, "{code 201 '╔' 15 on 4}"},
      {{3, 4, 7, true}, "{code 3 '♥' 4 on 7 blink}"},
      {{0, 0, 2, false}, "{code 0 ' ' 0 on 2}"},
  };
  // GoogleTest finds PrintTo through the namespace of Cell, and the declaration in
  // support/printers.h must be visible here; otherwise it would fall back to its generic output.
  // In the last case the glyph is a blank, so the number before it is what tells code 0 from 32.
  for (const auto& c : kCases) EXPECT_EQ(::testing::PrintToString(c.cell), c.shown);
}

}  // namespace
}  // namespace quintaro::test
