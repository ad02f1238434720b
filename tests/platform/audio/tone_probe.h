// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Measuring helpers for rendered tone streams: a scripted render loop, edges, frequency, spectrum.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/tone_synth.h"

namespace quintaro::tone_probe {

inline constexpr int kRate = 48000;
inline constexpr int kBlock = 256;
inline constexpr double kDelay = 2.0 * kBlock / kRate;
inline constexpr double kTick = 1.0 / 18.2;

// Renders `seconds` of stream from a synth whose callbacks come exactly on time, the first one
// at clock time `first_call`. Sample i of the result is heard for timeline time
// first_call - latency + i / rate.
inline std::vector<float> RenderOnTime(ToneSynth& synth, double seconds, double first_call = 0.0) {
  std::vector<float> out(static_cast<size_t>(seconds * synth.sample_rate()) + kBlock);
  for (size_t at = 0; at < out.size(); at += kBlock) {
    const size_t n = std::min<size_t>(kBlock, out.size() - at);
    synth.Render(std::span(out).subspan(at, n),
                 first_call + static_cast<double>(at) / synth.sample_rate());
  }
  return out;
}

// The stream index where timeline time t is heard, for RenderOnTime with the same first_call.
inline double IndexOf(const ToneSynth& synth, double t, double first_call = 0.0) {
  return (t - first_call + synth.latency()) * synth.sample_rate();
}

// A stretch of sound: samples [begin, end) hold the tone.
struct Span {
  size_t begin;
  size_t end;
  size_t length() const { return end - begin; }
};

// The sounds in `x` found from `from` on: runs of samples reaching `threshold`, split where the
// signal stays below it for longer than `gap` samples.
inline std::vector<Span> FindSounds(std::span<const float> x, float threshold, size_t gap,
                                    size_t from = 0) {
  std::vector<Span> found;
  for (size_t i = from; i < x.size(); ++i) {
    if (std::abs(x[i]) < threshold) continue;
    if (!found.empty() && i - found.back().end <= gap) {
      found.back().end = i + 1;
    } else {
      found.push_back({i, i + 1});
    }
  }
  return found;
}

// Samples [from, to) of `x`, clamped to its length.
inline std::span<const float> Window(const std::vector<float>& x, double from, double to) {
  const auto begin = std::min(x.size(), static_cast<size_t>(std::max(0.0, from)));
  const auto end = std::min(x.size(), static_cast<size_t>(std::max(0.0, to)));
  return std::span(x).subspan(begin, end > begin ? end - begin : 0);
}

inline double Peak(std::span<const float> x) {
  double peak = 0.0;
  for (float v : x) peak = std::max(peak, static_cast<double>(std::abs(v)));
  return peak;
}

inline double Rms(std::span<const float> x) {
  double sum = 0.0;
  for (float v : x) sum += static_cast<double>(v) * static_cast<double>(v);
  return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// The frequency told by the sign changes of `x` (interpolated between samples).
inline double ZeroCrossingHz(std::span<const float> x, int rate) {
  std::optional<double> first;
  double last = 0.0;
  int crossings = 0;
  for (size_t i = 1; i < x.size(); ++i) {
    if ((x[i - 1] < 0.0f) == (x[i] < 0.0f)) continue;
    const double at =
        static_cast<double>(i - 1) + static_cast<double>(x[i - 1] / (x[i - 1] - x[i]));
    if (!first) first = at;
    last = at;
    ++crossings;
  }
  if (crossings < 2) return 0.0;
  return (crossings - 1) / (2.0 * (last - *first) / rate);
}

// The amplitude of the component at `hz` in `x`, Hann-windowed (a full-scale sine gives 1).
inline double Amplitude(std::span<const float> x, double hz, int rate) {
  const double w = 2.0 * std::numbers::pi * hz / rate;
  double re = 0.0;
  double im = 0.0;
  double window_sum = 0.0;
  const double n = static_cast<double>(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    const double at = static_cast<double>(i);
    const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * at / (n - 1));
    re += window * static_cast<double>(x[i]) * std::cos(w * at);
    im -= window * static_cast<double>(x[i]) * std::sin(w * at);
    window_sum += window;
  }
  return 2.0 * std::hypot(re, im) / window_sum;
}

}  // namespace quintaro::tone_probe
