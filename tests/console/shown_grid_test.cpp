// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one blink rule and the grid on show: which phase is drawn, when a frame is due and when the
// picture next changes by itself.
#include "console/shown_grid.h"

#include <gtest/gtest.h>

#include "console/devices.h"

namespace quintaro {
namespace {

TEST(BlinkRule, FollowsTheHalfPeriodAndNamesTheNextFlip) {
  const double h = kBlinkHalfPeriodSeconds, q = h / 2;
  struct {
    double t;
    bool glyphs_on, cursor_on;
    double next_glyph_flip, next_any_flip;
  } cases[] = {
      {0.0, true, true, h, q},
      {q * 0.5, true, true, h, q},
      {q * 1.5, true, false, h, h},
      {h * 1.01, false, true, 2 * h, h + q},
      {h * 2.5, true, false, 3 * h, 3 * h},
      {h * 3.01, false, true, 4 * h, 3 * h + q},
      // A clock far from zero: whole half periods counted from zero, not from the start.
      {1000.0, true, false, 1000.043, 1000.043},
      {1000.05, false, true, 1000.272, 1000.1575},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlinkPhaseAt(c.t), (BlinkPhase{c.glyphs_on, c.cursor_on})) << "t " << c.t;
    EXPECT_NEAR(NextBlinkFlip(c.t, false), c.next_glyph_flip, 1e-6) << "t " << c.t;
    EXPECT_NEAR(NextBlinkFlip(c.t, true), c.next_any_flip, 1e-6) << "t " << c.t;
    EXPECT_GT(NextBlinkFlip(c.t, true), c.t) << "t " << c.t;
  }
}

// At these multiples of the half period the division rounds down a whole period: the next flip
// is still after them, and no later than a half period on.
TEST(BlinkRule, TheNextFlipIsAfterATimeThatFallsOnAFlip) {
  for (double half : {kBlinkHalfPeriodSeconds, kBlinkHalfPeriodSeconds / 2}) {
    for (int k : {27, 43, 54}) {
      const double t = k * half;
      const double next = NextBlinkFlip(t, half < kBlinkHalfPeriodSeconds);
      EXPECT_GT(next, t) << "half period " << half << ", flip " << k;
      EXPECT_LE(next, t + half + 1e-9) << "half period " << half << ", flip " << k;
    }
  }
}

Grid BlinkingGrid() {
  Grid grid;
  grid.at(3, 4).blink = true;
  return grid;
}

Grid CursorGrid() {
  Grid grid;
  grid.cursor_shown = true;
  return grid;
}

TEST(ShownGrid, HoldsEveryPhaseThatShowsNothing) {
  const double h = kBlinkHalfPeriodSeconds, q = h / 2;
  const double glyphs_off_cursor_off = h + q * 1.5;
  struct {
    const char* name;
    Grid grid;
    CursorBlink cursor;
    BlinkPhase phase;
    double next_flip;  // from glyphs_off_cursor_off
  } cases[] = {
      {"nothing blinks", Grid{}, CursorBlink::kDrawn, {true, true}, kForever},
      {"blinking glyphs", BlinkingGrid(), CursorBlink::kDrawn, {false, true}, 2 * h},
      {"a drawn cursor", CursorGrid(), CursorBlink::kDrawn, {true, false}, 2 * h},
      {"the terminal's cursor", CursorGrid(), CursorBlink::kTerminal, {true, true}, kForever},
  };
  for (const auto& c : cases) {
    ShownGrid shown(c.cursor);
    shown.Take(c.grid);
    EXPECT_EQ(shown.PhaseAt(glyphs_off_cursor_off), c.phase) << "case " << c.name;
    EXPECT_DOUBLE_EQ(shown.NextFlip(glyphs_off_cursor_off), c.next_flip) << "case " << c.name;
  }
}

TEST(ShownGrid, AFrameIsDueForANewGridOrAFlipOnly) {
  const double h = kBlinkHalfPeriodSeconds;
  ShownGrid shown(CursorBlink::kDrawn);
  EXPECT_TRUE(shown.NeedsDraw(0)) << "the first grid is always drawn";
  shown.Take(Grid{});
  shown.MarkDrawn(shown.PhaseAt(0));
  EXPECT_FALSE(shown.NeedsDraw(0));
  EXPECT_FALSE(shown.NeedsDraw(1.5 * h)) << "nothing blinks: the flip shows nothing";
  shown.Take(Grid{});
  EXPECT_FALSE(shown.NeedsDraw(0)) << "the same grid again";

  shown.Take(BlinkingGrid());
  EXPECT_TRUE(shown.NeedsDraw(0));
  shown.MarkDrawn(shown.PhaseAt(0));
  EXPECT_FALSE(shown.NeedsDraw(0.5 * h));
  EXPECT_TRUE(shown.NeedsDraw(1.5 * h)) << "the glyphs flipped";
  shown.MarkDrawn(shown.PhaseAt(1.5 * h));
  EXPECT_FALSE(shown.NeedsDraw(1.9 * h));
  EXPECT_EQ(shown.grid(), BlinkingGrid());
}

}  // namespace
}  // namespace quintaro
