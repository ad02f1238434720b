// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The correction that turns an instant step of the speaker's level into a band-limited one.
#pragma once

#include <array>

namespace quintaro {

// A step of height 1 at a fractional sample position, filtered by a windowed-sinc low-pass whose
// stop band begins at the Nyquist frequency. The table holds the filtered step minus the instant
// one, so a renderer adds it around each step of its piecewise-constant signal and the sum is
// the band-limited signal: nothing above half the sample rate folds back as an alias.
class BandLimitedStep {
 public:
  static constexpr int kHalfWidth = 16;  // samples on each side of the step
  static constexpr int kWidth = 2 * kHalfWidth;
  static constexpr int kPhases = 64;  // rows, interpolated linearly

  static const BandLimitedStep& Get();

  // Adds `height` times the correction into out[0..kWidth-1], where out[kHalfWidth] is the first
  // sample that holds the step's new level and the step comes `lead` (0 to 1) samples before it.
  void Add(float* out, float height, double lead) const;

 private:
  BandLimitedStep();
  std::array<std::array<float, kWidth>, kPhases + 1> rows_{};
};

}  // namespace quintaro
