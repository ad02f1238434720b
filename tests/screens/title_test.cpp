// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The name banner of the title screen: block letters over the green box, centred and spaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "display/display.h"
#include "headless/headless_host.h"
#include "screens/banner_letters.h"
#include "screens/screens.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

// Draws two box frames and then the title on a headless console before each banner test, and reads
// the finished grid back cell by cell. A cell counts as part of a letter by its character code
// alone, so its colours are checked separately. The banner tests go from single cells, through
// whole rows and the centring, to the exact picture of the name. The last test uses no console and
// checks the letter table itself.
constexpr int kBlock = 178;
// Both ends are inclusive: 7 rows of 60 columns, 6 columns more than the 54 the letters span.
constexpr int kTop = 9, kBottom = 15, kLeft = 11, kRight = 70;

class TitleBanner : public ::testing::Test {
 protected:
  // The frames come first because the title is drawn over them; cells it leaves alone still show
  // the box.
  void SetUp() override {
    FRAME_2_22X78(h.con);
    FRAME_2S_15X62(h.con);
    ShowTitle(h.con);
  }
  bool IsBlock(int row, int col) const { return h.con.grid().at(row, col).code == kBlock; }
  HeadlessConsole h;
};

TEST_F(TitleBanner, EveryCellIsAWhiteBlockOrStaysGreen) {
  for (int row = kTop; row <= kBottom; ++row) {
    for (int col = kLeft; col <= kRight; ++col) {
      const Cell& cell = h.con.grid().at(row, col);
      if (cell.code == kBlock) {
        EXPECT_EQ(cell, test::MakeCell(kBlock, 15, 2)) << "at " << row << ", " << col;
      } else {
        // A gap may be a box cell left alone or a printed blank, so both blank codes pass. The
        // foreground is not compared here, as it does not show on a blank.
        EXPECT_TRUE(cell.code == 0 || cell.code == 32) << "at " << row << ", " << col;
        EXPECT_EQ(cell.bg, 2) << "at " << row << ", " << col;
      }
    }
  }
}

// Each banner row is one line printed from its first block: the blanks between its blocks are
// printed in the banner's colours, and the box's cells left of the first block stay as they were.
TEST_F(TitleBanner, EachRowIsPrintedFromItsFirstBlockWithItsBlanksInTheSameColours) {
  HeadlessConsole box;
  FRAME_2_22X78(box.con);
  FRAME_2S_15X62(box.con);
  for (int row = kTop; row <= kBottom; ++row) {
    // The bounds start crossed, 71 and 10, so a row without a block leaves first above last and
    // the assertion below stops the test.
    int first = kRight + 1, last = kLeft - 1;
    for (int col = kLeft; col <= kRight; ++col) {
      if (!IsBlock(row, col)) continue;
      first = std::min(first, col);
      last = std::max(last, col);
    }
    ASSERT_LE(first, last) << "row " << row << " holds no block";
    // The second console holds the same frames without the title, so equality here means that
    // printing the row left these cells alone.
    for (int col = kLeft; col < first; ++col) {
      EXPECT_EQ(h.con.grid().at(row, col), box.con.grid().at(row, col))
          << "at " << row << ", " << col;
    }
    for (int col = first; col <= last; ++col) {
      const Cell& cell = h.con.grid().at(row, col);
      EXPECT_EQ(cell.fg, 15) << "at " << row << ", " << col;
      EXPECT_EQ(cell.bg, 2) << "at " << row << ", " << col;
      EXPECT_FALSE(cell.blink) << "at " << row << ", " << col;
    }
  }
}

TEST_F(TitleBanner, IsCentredBetweenColumns11And70) {
  int first = kRight, last = kLeft;
  for (int row = kTop; row <= kBottom; ++row) {
    for (int col = kLeft; col <= kRight; ++col) {
      if (!IsBlock(row, col)) continue;
      first = std::min(first, col);
      last = std::max(last, col);
    }
  }
  // Eight letters of 5 columns with 2 blank columns between them: 54 columns.
  EXPECT_EQ(last - first + 1, 54);
  // With a span of 54 in 60 columns, 6 are left over: first is 14 and last is 67, giving 3 on each
  // side.
  EXPECT_EQ(first - kLeft, kRight - last);
}

// The name as it stands on the screen, '#' for a block, from column 14 to column 67.
TEST_F(TitleBanner, ShowsTheNameLetterByLetterWithTwoBlankColumnsBetween) {
  constexpr std::string_view kName[] = {
      " ###   #   #  #####  #   #  #####   ###   ####    ### ",
      "#   #  #   #    #    ##  #    #    #   #  #   #  #   #",
      "#   #  #   #    #    ##  #    #    #   #  #   #  #   #",
      "#   #  #   #    #    # # #    #    #####  ####   #   #",
      "# # #  #   #    #    #  ##    #    #   #  # #    #   #",
      "#  #   #   #    #    #  ##    #    #   #  #  #   #   #",
      " ## #   ###   #####  #   #    #    #   #  #   #   ### ",
  };
  for (int r = 0; r < 7; ++r) {
    std::string shown;
    for (int col = 14; col <= 67; ++col) shown += IsBlock(kTop + r, col) ? '#' : ' ';
    EXPECT_EQ(shown, kName[r]) << "row " << kTop + r;
  }
}

TEST(BannerLetters, EachFillsItsFiveBySevenBoxAndNoTwoAreAlike) {
  // Each shape is its rows joined into one string, so two letters clash only when all their cells
  // agree.
  std::set<std::string> shapes;
  for (const BlockLetter& letter : kBannerLetters) {
    std::string shape;
    bool left = false, right = false;
    for (std::string_view row : letter.rows) {
      ASSERT_EQ(row.size(), 5u) << "letter " << letter.letter;
      EXPECT_EQ(row.find_first_not_of("# "), std::string_view::npos) << "letter " << letter.letter;
      left = left || row.front() == '#';
      right = right || row.back() == '#';
      shape += row;
    }
    // The outer columns may be touched in different rows; one block in each is enough to show the
    // full width.
    EXPECT_TRUE(left && right) << "letter " << letter.letter << " is narrower than 5";
    EXPECT_NE(letter.rows.front().find('#'), std::string_view::npos) << "letter " << letter.letter;
    EXPECT_NE(letter.rows.back().find('#'), std::string_view::npos) << "letter " << letter.letter;
    // insert reports false in second when an equal shape is already in the set.
    EXPECT_TRUE(shapes.insert(shape).second) << "letter " << letter.letter << " repeats a shape";
  }
}

}  // namespace
}  // namespace quintaro
