// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The face-down card: outline, seven stripes, the colours it leaves, and its click.
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "headless/headless_host.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

using test::Rep;

// Draws the back at seven corners over a painted backdrop and compares the grid with a copy saved
// beforehand, so the card's own cells and the untouched rest are both checked. A second test looks
// at what the host was shown, not only at what the console holds.
TEST(CardBak, DrawsTheStripedBackInItsNinetyNineCellsAndClicks) {
  struct {
    float row;
    float col;
  } kCorners[] = {{6, 2}, {6, 15}, {6, 30}, {6, 43}, {6, 56}, {6, 69}, {12, 20}};
  for (const auto& corner : kCorners) {
    HeadlessConsole hc;
    test::PaintBackdrop(hc.con);
    const Grid before = hc.con.grid();
    CARD_BAK(hc.con, corner.row, corner.col);
    const int r = static_cast<int>(corner.row);
    const int c = static_cast<int>(corner.col);
    const Text stripe = Rep(9, 178);
    std::vector<test::TextRun> expected = {
        {r + 1, c + 1, stripe, 4, 0}, {r + 2, c + 1, stripe, 8, 7}, {r + 3, c + 1, stripe, 4, 0},
        {r + 4, c + 1, stripe, 8, 7}, {r + 5, c + 1, stripe, 4, 0}, {r + 6, c + 1, stripe, 8, 7},
        {r + 7, c + 1, stripe, 4, 0},
    };
    // Both corners are included: a card at 6,2 runs to 14,12, which is nine rows of eleven cells,
    // or ninety-nine.
    const test::Rect area{r, c, r + 8, c + 10};
    EXPECT_TRUE(test::Shows(hc.con.grid(), test::Outline(area, test::Lines::kSingle, 15, 0)))
        << "case " << r << "," << c;
    EXPECT_TRUE(test::Shows(hc.con.grid(), expected)) << "case " << r << "," << c;
    EXPECT_TRUE(test::ChangedExactly(before, hc.con.grid(), {area})) << "case " << r << "," << c;
    // These are the colours of the even stripes, not of the last stripe or the frame.
    EXPECT_TRUE(test::ColoursInForce(hc.con, 8, 7)) << "case " << r << "," << c;
    ASSERT_EQ(hc.host.tones().size(), 1u) << "case " << r << "," << c;
    EXPECT_EQ(hc.host.tones()[0].hz, 13000);
    EXPECT_DOUBLE_EQ(hc.host.tones()[0].seconds, kTickSeconds);
  }
}

TEST(CardBak, ShowsTheBackBeforeItClicks) {
  HeadlessConsole hc;
  CARD_BAK(hc.con, 6, 30);
  ASSERT_GE(hc.host.show_count(), 1);
  // Nothing here asks for a show after the call, so CARD_BAK itself must have shown the finished
  // card.
  EXPECT_EQ(hc.host.shown(), hc.con.grid());
}

}  // namespace
}  // namespace quintaro
