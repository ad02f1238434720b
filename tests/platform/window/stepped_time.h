// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Virtual time for whole game runs on a window: every wait lets the window take its events, then
// jumps to the time named; a wait for a key calls `idle` instead. A wait for a key that finds none
// calls `idle`, which may type on (through the window's events) or end the run (KeysExhausted, the
// default).
#pragma once

#include <algorithm>
#include <functional>

#include "console/devices.h"
#include "headless/headless_host.h"
#include "platform/window/window_front_end.h"

namespace quintaro::window::testing {

class SteppedTime final : public Clock, public KeySource {
 public:
  double MonotonicSeconds() override { return now; }
  double TimeOfDaySeconds() override { return 12 * 3600.0 + now; }
  void Collect(TypeAhead& queue) override { window->Collect(queue); }
  void WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) override {
    const std::size_t before = queue.size();
    window->Collect(queue);  // events only: no time passes in them
    if (queue.stop() != Stop::kNone || queue.size() > before) return;
    if (wake == WakeOnKey::kYes) {
      idle();  // the game waits for a key: the typist's turn, at this moment
      return;
    }
    now = std::max(now, until);
  }

  WindowFrontEnd* window = nullptr;
  std::function<void()> idle = [] { throw KeysExhausted(); };
  double now = 0;
};

}  // namespace quintaro::window::testing
