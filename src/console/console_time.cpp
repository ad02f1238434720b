// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Tones on one timeline, pauses, the time of day and the card generator.
#include <cmath>

#include "console/console.h"

namespace quintaro {

void Console::PlayTone(int hz, double ticks) {
  devices_.display.Show(grid_);
  double start = devices_.clock.MonotonicSeconds();
  if (start < tone_end_) {
    Sleep(tone_end_, WakeOnKey::kNo);
    start = tone_end_;  // back to back: the timeline has no gap and does not drift
  }
  const double seconds = std::isfinite(ticks) && ticks > 0 ? ticks * kTickSeconds : 0.0;
  tone_end_ = start + seconds;
  if (seconds > 0) devices_.tones.Play(hz, start, seconds);
}

void Console::Pause(int count) {
  devices_.display.Show(grid_);
  if (count <= 0) return;
  Sleep(devices_.clock.MonotonicSeconds() + count * kPauseCountSeconds, WakeOnKey::kNo);
}

float Console::ClockSeconds() {
  const double hundredths = std::floor(devices_.clock.TimeOfDaySeconds() * 100.0);
  return static_cast<float>(hundredths / 100.0);
}

void Console::SeedRandom(double seed) {
  random_.Mix(seed);
}

float Console::NextRandom() {
  return random_.NextFraction();
}

void Console::SetRandomState(std::uint64_t seed) {
  random_.SetState(seed);
}

}  // namespace quintaro
