// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The building blocks of every sound: fixed lists of tones and pauses, rings and rising sweeps.
#pragma once

#include <span>

#include "console/console.h"

namespace quintaro {

// One step of a fixed effect: a tone of `hz` for `length` ticks, or, when `hz` is 0, a busy
// pause of `length` counts.
struct ToneStep {
  int hz;
  double length;
};

constexpr ToneStep Tone(int hz, double ticks) {
  return {hz, ticks};
}
constexpr ToneStep Rest(int count) {
  return {0, static_cast<double>(count)};
}

void PlaySteps(Console& con, std::span<const ToneStep> steps);

// Seven one-tick tones alternating low, high, ..., low.
void PlayRing(Console& con, int low_hz, int high_hz);

// Frequencies from `from_hz` up to and including `to_hz` in steps of `step_hz`, each sounding
// `length / f` ticks, so a higher tone is a shorter one.
struct Sweep {
  int from_hz;
  int to_hz;
  int step_hz;
  double length;
};

void PlaySweep(Console& con, const Sweep& sweep, int times = 1);

}  // namespace quintaro
