// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Tone timing in the rendered stream against the requested durations, with callbacks that come
// early or late as a real device's do and tones played the moment they start, as the console
// plays them; and what rendering costs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/audio/tone_probe.h"

namespace quintaro {
namespace {

using namespace tone_probe;

constexpr int kHz[] = {37, 40, 65, 260, 550, 790, 1750, 2000, 9000, 13000};
constexpr double kTicks[] = {0.075, 0.1, 0.15, 0.3, 0.545, 1.0, 1.5, 2.5, 4.0, 10.0, 20.0};
constexpr double kJitter = 0.002;  // callbacks up to 2 ms early or late
constexpr double kSilence = 0.03;  // between two measured tones

struct Timing {
  double worst_length_ms = 0.0;
  double worst_handoff_ms = 0.0;  // from PlayTone to the block that carries the tone's start
  int tones = 0;
  int missing = 0;
};

// Plays every tone of the grid once, each after a silence, and measures each one's length.
Timing MeasureGrid() {
  struct Planned {
    int hz;
    double start, seconds;
  };
  std::vector<Planned> plan;
  double t = kSilence;
  for (int hz : kHz) {
    for (double ticks : kTicks) {
      plan.push_back({hz, t, ticks * kTick});
      t += ticks * kTick + kSilence;
    }
  }
  ToneSynth synth(kRate, kDelay, ToneSynth::Voice{0.2f, 0.0f});  // the square's own edges
  std::mt19937 random(1);
  std::uniform_real_distribution<double> jitter(-kJitter, kJitter);
  std::vector<float> x(static_cast<size_t>((t + 0.1) * kRate / kBlock) * kBlock);
  std::vector<double> handed_at(x.size() / kBlock);
  size_t next = 0;
  for (size_t at = 0; at < x.size(); at += kBlock) {
    const double now = static_cast<double>(at) / kRate + jitter(random);
    while (next < plan.size() && plan[next].start <= now) {
      synth.Schedule(plan[next].hz, plan[next].start, plan[next].seconds);
      ++next;
    }
    synth.Render(std::span(x).subspan(at, kBlock), now);
    handed_at[at / kBlock] = now;
  }
  Timing timing;
  const auto sounds = FindSounds(x, 0.1f, 8);
  size_t found = 0;
  for (const Planned& p : plan) {
    ++timing.tones;
    // The sound that holds this tone's expected middle, on the nominal tie of stream and clock.
    const double middle = IndexOf(synth, p.start + p.seconds / 2);
    while (found < sounds.size() &&
           static_cast<double>(sounds[found].end) + 0.01 * kRate < middle) {
      ++found;
    }
    if (found == sounds.size() ||
        static_cast<double>(sounds[found].begin) > middle + 0.01 * kRate) {
      ++timing.missing;
      continue;
    }
    const Span& s = sounds[found];
    const double error_ms =
        std::abs(static_cast<double>(s.length()) - p.seconds * kRate) / kRate * 1e3;
    timing.worst_length_ms = std::max(timing.worst_length_ms, error_ms);
    const double handoff = handed_at[s.begin / kBlock] - p.start;
    timing.worst_handoff_ms = std::max(timing.worst_handoff_ms, handoff * 1e3);
  }
  return timing;
}

// Milliseconds of processor time to render one second of `hz` (0: silence).
double RenderCostMs(int hz) {
  constexpr double kSeconds = 20.0;
  ToneSynth synth(kRate, kDelay, ToneSynth::Voice{});
  if (hz > 0) synth.Schedule(hz, 0.0, kSeconds);
  std::vector<float> block(kBlock);
  const auto begin = std::chrono::steady_clock::now();
  for (size_t at = 0; at < static_cast<size_t>(kSeconds * kRate); at += kBlock) {
    synth.Render(block, static_cast<double>(at) / kRate);
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
  return spent.count() / kSeconds;
}

void Print(const char* figure, double value, const char* unit, const char* target, bool met) {
  std::printf("BENCH|%s|%.4g|%s|%s|%s\n", figure, value, unit, target, met ? "yes" : "no");
}

}  // namespace
}  // namespace quintaro

int main() {
  using namespace quintaro;
  const Timing timing = MeasureGrid();
  Print("tone length, worst error (37-13000 Hz, 0.075-20 ticks, jittery callbacks)",
        timing.worst_length_ms, "ms", "< 0.5 ms",
        timing.worst_length_ms < 0.5 && timing.missing == 0);
  Print("tones of the grid not found in the stream", timing.missing, "tones", "0",
        timing.missing == 0);
  std::printf("BENCH|PlayTone to the device, worst (before the device's own buffer)|%.3g|ms|-|-\n",
              timing.worst_handoff_ms);
  std::printf("BENCH|render cost per second of a 13000 Hz tone|%.3g|ms|-|-\n", RenderCostMs(13000));
  std::printf("BENCH|render cost per second of a 37 Hz tone|%.3g|ms|-|-\n", RenderCostMs(37));
  std::printf("BENCH|render cost per second of silence|%.3g|ms|-|-\n", RenderCostMs(0));
  return 0;
}
