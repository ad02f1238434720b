// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The table screen, the message box and its panel, the two-line box and the flag-box banners.
#include <gtest/gtest.h>

#include "display/display.h"
#include "headless/headless_host.h"
#include "sample_pictures/table_with_message.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

using test::Codes;
using test::Fill;
using test::kAnyBlank;
using test::TextRun;

// Checks the table screen cell by cell, then the things drawn on top of it: the message box, its
// cleared panel, its shortened form and the banners. Each of those starts from TABLE or
// TableWithMessage, because the routines under test draw over what is already there. Apart from
// the test of a full-width line, they save the grid before the step and compare it afterwards,
// which limits the cells that may change. Several checks also fix the colours left in force, on
// which the next printing depends.
constexpr int kDark = 178;
constexpr int kLight = 176;

// Every region of the table screen, by rectangle, character and colours.
const Fill kTableRegions[] = {
    // Top border of dark shade behind the four boxes, light shade in columns 27 and 28.
    {{1, 1, 4, 1}, kDark, 2, 0},
    {{1, 26, 4, 26}, kDark, 2, 0},
    {{1, 27, 4, 28}, kLight, 2, 0},
    {{1, 29, 4, 29}, kDark, 2, 0},
    {{1, 41, 4, 42}, kDark, 2, 0},
    {{1, 67, 4, 68}, kDark, 2, 0},
    {{1, 80, 4, 80}, kDark, 2, 0},
    // The insides of the title, flag and score boxes (row 3 of the score box is blank).
    {{2, 31, 3, 39}, kAnyBlank, 15, 4},
    {{2, 70, 3, 78}, kAnyBlank, 15, 4},
    {{3, 44, 3, 65}, kAnyBlank, 15, 4},
    // Side borders and the divider.
    {{5, 1, 23, 1}, kDark, 2, 0},
    {{5, 80, 23, 80}, kDark, 2, 0},
    {{5, 26, 23, 26}, kDark, 2, 0},
    {{5, 27, 23, 28}, kLight, 2, 0},
    {{5, 29, 23, 29}, kDark, 2, 0},
    // The green area beside the divider and the playing field.
    {{5, 2, 23, 25}, kAnyBlank, 0, 2},
    {{5, 30, 20, 79}, kAnyBlank, 0, 2},
    // The bottom band.
    {{21, 30, 21, 80}, kDark, 2, 0},
    {{22, 30, 22, 79}, kLight, 2, 0},
    {{23, 30, 23, 80}, kDark, 2, 0},
    // Row 24 is cleared to green.
    {{24, 1, 24, 80}, kAnyBlank, 0, 2},
};

// The corners belong to the frame: {1, 2, 4, 25} is four rows by 24 columns, which leaves two rows
// of 22 characters for text.
std::vector<TextRun> DoubleFrame(const test::Rect& box, int fg, int bg) {
  return test::Outline(box, test::Lines::kDouble, fg, bg);
}

TEST(Table, DrawsEveryRegionInItsColours) {
  HeadlessConsole hc;
  test::PaintBackdrop(hc.con);
  hc.con.Locate(25, 1);
  hc.con.PrintText("row 25 stays");
  const Grid before = hc.con.grid();
  TABLE(hc.con);
  const Grid& g = hc.con.grid();
  EXPECT_TRUE(test::Filled(g, kTableRegions));
  struct {
    const char* name;
    std::vector<TextRun> runs;
  } kBoxes[] = {
      {"title box", DoubleFrame({1, 2, 4, 25}, 0, 7)},
      {"left flag box", DoubleFrame({1, 30, 4, 40}, 15, 4)},
      {"score box", DoubleFrame({1, 43, 4, 66}, 15, 4)},
      {"right flag box", DoubleFrame({1, 69, 4, 79}, 15, 4)},
      {"box texts",
       {{2, 3, "  Q U I N T A R O' S  ", 0, 7},
        {3, 3, "      C A S I N O     ", 0, 7},
        {2, 44, " PLAYER'S  SCORE  BOX ", 15, 4}}},
  };
  // Together with kTableRegions these boxes and texts cover rows 1 to 24 without a gap, so a
  // region moved in one list has to be matched in the other.
  for (const auto& box : kBoxes) EXPECT_TRUE(test::Shows(g, box.runs)) << "case " << box.name;
  // Every backdrop cell down to row 24 must be replaced, while the text in row 25 has to survive.
  EXPECT_TRUE(test::ChangedExactly(before, g, {{1, 1, 24, 80}}));
  EXPECT_TRUE(test::ColoursInForce(hc.con, 2, 0));
}

TEST(InfoBox, DrawsTheRedBoxInExactlyItsCells) {
  struct {
    float row;
    float col;
  } kCorners[] = {{16, 2}, {5, 40}};
  // The first corner is where the message box stands; the second lies in the playing field and
  // shows that the box follows its arguments. It takes eight rows by 24 columns, so from 16,2 it
  // reaches 23,25.
  for (const auto& corner : kCorners) {
    HeadlessConsole hc;
    TABLE(hc.con);
    const Grid before = hc.con.grid();
    INFO_BOX(hc.con, corner.row, corner.col);
    const int r = static_cast<int>(corner.row);
    const int c = static_cast<int>(corner.col);
    EXPECT_TRUE(test::Shows(hc.con.grid(), DoubleFrame({r, c, r + 7, c + 23}, 15, 4)))
        << "case " << r << "," << c;
    EXPECT_TRUE(test::Filled(hc.con.grid(), {{{r + 1, c + 1, r + 6, c + 22}, kAnyBlank, 15, 4}}))
        << "case " << r << "," << c;
    EXPECT_TRUE(test::ChangedExactly(before, hc.con.grid(), {{r, c, r + 7, c + 23}}))
        << "case " << r << "," << c;
    EXPECT_TRUE(test::ColoursInForce(hc.con, 15, 4));
  }
}

TEST(MessagePanel, ATwentyTwoCharacterLineEndsBesideTheRightEdge) {
  HeadlessConsole hc;
  // The line fills columns 3 to 24, the whole inner width, and both frame characters must still
  // stand at columns 2 and 25.
  TableWithMessage(hc.con);
  EXPECT_TRUE(test::Shows(
      hc.con.grid(), {{17, 2, Codes({186}) + "   AT THE BEGINNING   " + Codes({186}), 15, 4}}));
}

TEST(ClearBx, BlanksExactlyThePanelInRed) {
  HeadlessConsole hc;
  TableWithMessage(hc.con);
  const Grid before = hc.con.grid();
  const float row = 16;
  const float col = 2;
  // The arguments are the corner of the box, not of the panel. The blanked area starts one row
  // down and one column in, 17,3 to 22,24, so the frame stays.
  CLEAR_BX(hc.con, row, col);
  EXPECT_TRUE(test::Filled(hc.con.grid(), {{{17, 3, 22, 24}, kAnyBlank, 4, 4}}));
  EXPECT_TRUE(test::ChangedExactly(before, hc.con.grid(), {{17, 3, 22, 24}}));
  // With 4 on 4 left in force, text printed next would be invisible unless the caller sets a
  // colour first.
  EXPECT_TRUE(test::ColoursInForce(hc.con, 4, 4));
}

TEST(ShortenMessageBox, LeavesTheTwoLineBoxAndGreenAbove) {
  HeadlessConsole hc;
  TableWithMessage(hc.con);
  const Grid before = hc.con.grid();
  // Takes no corner, so it relies on the message box standing at 16,2. The bottom edge stays in
  // row 23 and the top moves from row 16 to row 20.
  ShortenMessageBox(hc.con);
  const Grid& g = hc.con.grid();
  EXPECT_TRUE(
      test::Filled(g, {{{16, 2, 19, 25}, kAnyBlank, 2, 2}, {{21, 3, 22, 24}, kAnyBlank, 15, 4}}));
  EXPECT_TRUE(test::Shows(g, DoubleFrame({20, 2, 23, 25}, 15, 4)));
  // Not every cell has to change: the frame's sides in rows 21 and 22, for instance, look the same
  // before and after.
  EXPECT_TRUE(test::ChangedOnlyWithin(before, g, {{16, 2, 23, 25}}));
  EXPECT_TRUE(test::ColoursInForce(hc.con, 15, 4));
}

TEST(Banners, ShowInBothFlagBoxesAndBlankBackToTheEmptyBoxes) {
  HeadlessConsole hc;
  TABLE(hc.con);
  const Grid table = hc.con.grid();
  // Each text is padded to nine characters, the inner width of a flag box, so it covers columns 31
  // to 39 and 70 to 78 completely.
  ShowBanner(hc.con, "  BUST!  ", " DEALER  ", 30, 4);
  const test::Rect places[] = {{2, 31, 2, 39}, {3, 31, 3, 39}, {2, 70, 2, 78}, {3, 70, 3, 78}};
  EXPECT_TRUE(test::Shows(hc.con.grid(), {{2, 31, "  BUST!  ", 30, 4},
                                          {3, 31, " DEALER  ", 30, 4},
                                          {2, 70, "  BUST!  ", 30, 4},
                                          {3, 70, " DEALER  ", 30, 4}}));
  EXPECT_TRUE(test::ChangedExactly(table, hc.con.grid(), places));
  EXPECT_TRUE(test::ColoursInForce(hc.con, 30, 4));

  const Grid with_banner = hc.con.grid();
  BlankBanners(hc.con);
  EXPECT_TRUE(test::Filled(hc.con.grid(), {{places[0], ' ', 4, 4},
                                           {places[1], ' ', 4, 4},
                                           {places[2], ' ', 4, 4},
                                           {places[3], ' ', 4, 4}}));
  EXPECT_TRUE(test::ChangedOnlyWithin(with_banner, hc.con.grid(), places));
  // Compared by look and not for equality: the blanks are now 4 on 4 where the table had 15 on 4,
  // which differs in the cell but not to the eye.
  EXPECT_TRUE(test::LookAlike(hc.con.grid(), table));
  EXPECT_TRUE(test::ColoursInForce(hc.con, 4, 4));
}

}  // namespace
}  // namespace quintaro
