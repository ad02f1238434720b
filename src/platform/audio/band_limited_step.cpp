// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The band-limited step table, integrated once from a Kaiser-windowed sinc.
#include "platform/audio/band_limited_step.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace quintaro {
namespace {

// Cut-off (cycles per sample) and window shape chosen so the transition band ends at the
// Nyquist frequency with about 80 dB of attenuation beyond it, and passes 13 kHz at 48 kHz flat.
constexpr double kCutoff = 0.42;
constexpr double kKaiserBeta = 8.0;
constexpr int kStepsPerPhase = 16;  // integration steps between two table rows

double BesselI0(double x) {
  double sum = 1.0;
  double term = 1.0;
  for (int k = 1; k < 50; ++k) {
    term *= (x / (2.0 * k)) * (x / (2.0 * k));
    sum += term;
  }
  return sum;
}

double Kernel(double x) {
  constexpr double kHalf = BandLimitedStep::kHalfWidth;
  const double r = x / kHalf;
  if (r <= -1.0 || r >= 1.0) return 0.0;
  const double window = BesselI0(kKaiserBeta * std::sqrt(1.0 - r * r)) / BesselI0(kKaiserBeta);
  const double arg = 2.0 * kCutoff * x;
  const double sinc =
      arg == 0.0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
  return sinc * window;
}

}  // namespace

const BandLimitedStep& BandLimitedStep::Get() {
  static const BandLimitedStep table;
  return table;
}

BandLimitedStep::BandLimitedStep() {
  // The integral of the kernel from -kHalfWidth, on a grid fine enough for every row.
  constexpr int kStepsPerSample = kPhases * kStepsPerPhase;
  constexpr int kPoints = kWidth * kStepsPerSample + 1;
  constexpr double kDx = 1.0 / kStepsPerSample;
  std::vector<double> integral(kPoints, 0.0);
  for (std::size_t i = 1; i < kPoints; ++i) {
    const double x0 = -kHalfWidth + static_cast<double>(i - 1) * kDx;
    const double mid = Kernel(x0 + kDx / 2);
    integral[i] = integral[i - 1] + kDx / 6 * (Kernel(x0) + 4 * mid + Kernel(x0 + kDx));
  }
  const double total = integral.back();
  for (std::size_t p = 0; p <= kPhases; ++p) {
    for (std::size_t tap = 0; tap < kWidth; ++tap) {
      // Offset of the sample from the step: (tap - kHalfWidth) + p / kPhases.
      const std::size_t point = tap * kStepsPerSample + p * kStepsPerPhase;
      const double filtered = integral[point] / total;
      const double instant = tap >= kHalfWidth ? 1.0 : 0.0;
      rows_[p][tap] = static_cast<float>(filtered - instant);
    }
  }
}

void BandLimitedStep::Add(float* out, float height, double lead) const {
  const double row = lead * kPhases;
  const int p = std::min(static_cast<int>(row), kPhases - 1);
  const float w = static_cast<float>(row - p);
  const auto& a = rows_[static_cast<std::size_t>(p)];
  const auto& b = rows_[static_cast<std::size_t>(p) + 1];
  for (std::size_t tap = 0; tap < kWidth; ++tap)
    out[tap] += height * (a[tap] + w * (b[tap] - a[tap]));
}

}  // namespace quintaro
