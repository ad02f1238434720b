// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What a front end has on show: the last grid the game showed, the blink rule of the text screen
// (glyphs, and the cursor twice as fast) and when the picture next changes by itself.
#pragma once

#include "console/screen_types.h"

namespace quintaro {

// What blinks is shown in this frame: blinking glyphs, and the cursor.
struct BlinkPhase {
  bool glyphs_on = true;
  bool cursor_on = true;
  friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The phase at `seconds` on the monotonic clock: glyphs flip every kBlinkHalfPeriodSeconds, the
// cursor every half of that.
BlinkPhase BlinkPhaseAt(double seconds);
// When the phase after `seconds` next changes (always later); with `cursor`, the cursor's flips
// count too.
double NextBlinkFlip(double seconds, bool cursor);

// Whether a front end draws the blinking cursor itself or leaves it to the terminal's own.
enum class CursorBlink { kDrawn, kTerminal };

class ShownGrid {
 public:
  explicit ShownGrid(CursorBlink cursor) : cursor_(cursor) {}

  // Takes the grid the game shows.
  void Take(const Grid& grid);
  const Grid& grid() const { return grid_; }

  // The phase to draw at `seconds`. A phase that shows nothing on this grid is held (glyphs on
  // when none blinks, the cursor on when none is shown or the terminal blinks it), so its flips
  // cost no frame.
  BlinkPhase PhaseAt(double seconds) const;
  // Whether the picture at `seconds` differs from the one last marked drawn.
  bool NeedsDraw(double seconds) const;
  // The grid as taken is on show in `phase`.
  void MarkDrawn(BlinkPhase phase);
  // When the picture next changes by itself after `seconds`; kForever when nothing blinks.
  double NextFlip(double seconds) const;

 private:
  bool CursorBlinks() const { return cursor_ == CursorBlink::kDrawn && grid_.cursor_shown; }

  CursorBlink cursor_;
  Grid grid_{};
  bool blinks_ = false;
  bool changed_ = true;  // taken since last drawn (the first grid always is)
  BlinkPhase drawn_phase_{};
};

}  // namespace quintaro
