// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The grid on show and the one blink rule.
#include "console/shown_grid.h"

#include <cmath>

#include "console/devices.h"

namespace quintaro {
namespace {

constexpr double kCursorHalfPeriodSeconds = kBlinkHalfPeriodSeconds / 2;

bool EvenHalfPeriod(double seconds, double half_period) {
  // An even count of whole half periods means shown. At 0.3 s glyphs are in period 1 and hidden,
  // the cursor in period 2 and shown.
  return static_cast<long long>(std::floor(seconds / half_period)) % 2 == 0;
}

}  // namespace

BlinkPhase BlinkPhaseAt(double seconds) {
  return {EvenHalfPeriod(seconds, kBlinkHalfPeriodSeconds),
          EvenHalfPeriod(seconds, kCursorHalfPeriodSeconds)};
}

double NextBlinkFlip(double seconds, bool cursor) {
  // Every second cursor flip falls on a glyph flip, so the shorter period covers both.
  const double period = cursor ? kCursorHalfPeriodSeconds : kBlinkHalfPeriodSeconds;
  double next = (std::floor(seconds / period) + 1) * period;
  // Floating-point rounding can put the product at or before `seconds`; one more period keeps the
  // result later.
  if (next <= seconds) next += period;
  return next;
}

void ShownGrid::Take(const Grid& grid) {
  // An equal grid leaves `changed_` alone, so it neither causes a redraw nor cancels one still
  // due.
  if (grid == grid_) return;
  grid_ = grid;
  blinks_ = HasBlinkingCells(grid_);
  changed_ = true;
}

BlinkPhase ShownGrid::PhaseAt(double seconds) const {
  const BlinkPhase now = BlinkPhaseAt(seconds);
  return {blinks_ ? now.glyphs_on : true, CursorBlinks() ? now.cursor_on : true};
}

bool ShownGrid::NeedsDraw(double seconds) const {
  return changed_ || PhaseAt(seconds) != drawn_phase_;
}

void ShownGrid::MarkDrawn(BlinkPhase phase) {
  changed_ = false;
  // Later compared with PhaseAt's result, so `phase` should come from there, with its held parts.
  drawn_phase_ = phase;
}

double ShownGrid::NextFlip(double seconds) const {
  if (!blinks_ && !CursorBlinks()) return kForever;
  return NextBlinkFlip(seconds, CursorBlinks());
}

}  // namespace quintaro
