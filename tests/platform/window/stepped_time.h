// Virtual time for whole game runs on a window: every sleep lets the window take its events and
// redraw, then jumps to its deadline. A wait for a key that finds none calls `idle`, which may
// type on (through the window's events) or end the run (KeysExhausted, the default).
#pragma once

#include <algorithm>
#include <cmath>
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
  void SleepUntil(double deadline, WakeOnKey wake, TypeAhead& queue) override {
    window->SleepUntil(now, wake, queue);  // events and redraw only: the deadline has come
    if (queue.stop() != Stop::kNone || (wake == WakeOnKey::kYes && !queue.empty())) return;
    if (std::isinf(deadline)) {
      idle();
      return;
    }
    now = std::max(now, deadline);
  }

  WindowFrontEnd* window = nullptr;
  std::function<void()> idle = [] { throw KeysExhausted(); };
  double now = 0;
};

}  // namespace quintaro::window::testing
