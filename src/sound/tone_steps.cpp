// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Plays tone lists, rings and sweeps through the console's tone channel.
#include "sound/tone_steps.h"

namespace quintaro {

// Walks a step list, a ring or a frequency range in order and hands each tone or pause straight to
// the console, keeping no state of its own.
void PlaySteps(Console& con, std::span<const ToneStep> steps) {
  for (const ToneStep& step : steps) {
    if (step.hz == 0) {
      con.Pause(static_cast<int>(step.length));
    } else {
      con.PlayTone(step.hz, step.length);
    }
  }
}

void PlayRing(Console& con, int low_hz, int high_hz) {
  for (int i = 0; i < 3; ++i) {
    con.PlayTone(low_hz, 1);
    con.PlayTone(high_hz, 1);
  }
  con.PlayTone(low_hz, 1);
}

void PlaySweep(Console& con, const Sweep& sweep, int times) {
  for (int i = 0; i < times; ++i) {
    for (int f = sweep.from_hz; f <= sweep.to_hz; f += sweep.step_hz) {
      // From 400 to 500 by 100 with length 2000: 5 ticks, then 4.
      con.PlayTone(f, sweep.length / f);
    }
  }
}

}  // namespace quintaro
