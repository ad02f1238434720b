// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The wait loop the console sleeps in.
#include "console/wait_loop.h"

#include <algorithm>

namespace quintaro {

void WaitShowing(const Grid& grid, double deadline, WakeOnKey wake, Display& display,
                 KeySource& keys, Clock& clock, TypeAhead& queue) {
  double draw_at = display.NextDraw(clock.MonotonicSeconds());
  for (;;) {
    if (queue.stop() != Stop::kNone) return;
    if (wake == WakeOnKey::kYes && !queue.empty()) return;
    const double now = clock.MonotonicSeconds();
    if (now >= deadline) return;
    if (now >= draw_at) {
      display.Show(grid);
      draw_at = display.NextDraw(now);
      if (draw_at <= now) draw_at = kForever;  // it could not draw: it asks again after input
      continue;
    }
    keys.WaitForInput(std::min(deadline, draw_at), wake, queue);
    // What the wait brought (a resize, an exposure) may call for a frame before the next flip.
    draw_at = std::min(draw_at, display.NextDraw(clock.MonotonicSeconds()));
  }
}

}  // namespace quintaro
