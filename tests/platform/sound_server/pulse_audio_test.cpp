// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The SDL2 sink through a real sound server: PulseAudio of the test's own with a null sink, its
// monitor recorded. Runs when QUINTARO_SOUND_SERVER_TESTS is set (CI sets it).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio/sdl_audio.h"
#include "platform/audio/tone_probe.h"
#include "platform/system_clock.h"
#include "pulse_server.h"

namespace quintaro {
namespace {

constexpr double kTick = 1.0 / 18.2;
constexpr int kRate = 48000;
constexpr float kThreshold = 0.02f;

struct Note {
  int hz;
  double ticks;
  double rest_after;  // seconds of silence before the next note of the effect
};
using Effect = std::vector<Note>;

// The effects of one round, each played after a silence long enough for the device to close:
// the card click first, notes apart, and a call of notes that follow each other without a gap.
const std::vector<Effect> kRound = {
    {{13000, 1, 0.0}},
    {{790, 1, 0.05}, {790, 1, 0.05}, {790, 1, 0.0}},
    {{13000, 1, 0.08}, {1750, 2, 0.0}},
    {{400, 1.5, 0.0}, {525, 1.5, 0.0}, {600, 1.5, 0.0}, {400, 1.5, 0.0}, {540, 3, 0.0}},
};

// A stretch of sound: where it crosses the threshold first and last, from its samples.
struct Stretch {
  size_t begin;
  size_t end;
};

std::vector<Stretch> SoundsIn(const std::vector<float>& x) {
  std::vector<Stretch> found;
  for (const auto& span : tone_probe::FindSounds(x, kThreshold, kRate / 200)) {
    found.push_back({span.begin, span.end});
  }
  return found;
}

// How far, in samples and between them, `b` around `at_b` lies from `a` around `at_a`: the
// peak of their cross-correlation over the window [-before, after) from the marks (a start or
// an end, where the cone's kick makes the shape unmistakable).
double Offset(const std::vector<float>& a, size_t at_a, const std::vector<float>& b, size_t at_b,
              int before, int after) {
  constexpr int kRange = 48;
  auto sample = [](const std::vector<float>& x, long i) {
    return i >= 0 && static_cast<size_t>(i) < x.size()
               ? static_cast<double>(x[static_cast<size_t>(i)])
               : 0.0;
  };
  std::vector<double> c(2 * kRange + 1);
  for (int s = -kRange; s <= kRange; ++s) {
    double sum = 0.0;
    for (int i = -before; i < after; ++i) {
      sum += sample(a, static_cast<long>(at_a) + i) * sample(b, static_cast<long>(at_b) + i + s);
    }
    c[static_cast<size_t>(s + kRange)] = sum;
  }
  size_t best = 1;
  for (size_t k = 1; k + 1 < c.size(); ++k) {
    if (c[k] > c[best]) best = k;
  }
  const double denominator = c[best - 1] - 2 * c[best] + c[best + 1];
  const double fraction = denominator != 0 ? 0.5 * (c[best - 1] - c[best + 1]) / denominator : 0;
  return static_cast<double>(best) - kRange + fraction;
}

// `x` through a centred moving average of 11 samples, three periods of the card click: lined up
// on this, the click's own periodic wave cannot pull the match a period aside.
std::vector<float> Smoothed(const std::vector<float>& x) {
  constexpr size_t kHalf = 5;
  std::vector<float> out(x.size());
  double sum = 0.0;
  for (size_t i = 0; i < x.size() + kHalf; ++i) {
    if (i < x.size()) sum += static_cast<double>(x[i]);
    if (i >= 2 * kHalf + 1) sum -= static_cast<double>(x[i - 2 * kHalf - 1]);
    if (i >= kHalf) out[i - kHalf] = static_cast<float>(sum / (2 * kHalf + 1));
  }
  return out;
}

// The effect as the synthesiser renders it with callbacks exactly on time.
std::vector<float> Reference(const Effect& effect) {
  ToneSynth synth(kRate, tone_probe::kDelay, ToneSynth::Voice{});
  double t = 0.05;
  for (const Note& note : effect) {
    synth.Schedule(note.hz, t, note.ticks * kTick);
    t += note.ticks * kTick + note.rest_after;
  }
  return tone_probe::RenderOnTime(synth, t + 0.1);
}

// The starts of the effect's stretches of sound on the timeline, from its first note.
std::vector<double> NominalStarts(const Effect& effect) {
  std::vector<double> starts{0.0};
  double t = 0.0;
  for (size_t i = 0; i + 1 < effect.size(); ++i) {
    t += effect[i].ticks * kTick + effect[i].rest_after;
    if (effect[i].rest_after > 0) starts.push_back(t);
  }
  return starts;
}

bool WaitUntilClosed(const SdlAudio& audio) {
  for (int i = 0; i < 500; ++i) {
    if (!audio.device_open()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(PulseAudioServer, RoundOfTonesKeepsItsLengthsAndGapsWhenTheDeviceOpensForEachEffect) {
  if (std::getenv("QUINTARO_SOUND_SERVER_TESTS") == nullptr) {
    GTEST_SKIP() << "set QUINTARO_SOUND_SERVER_TESTS to play through a PulseAudio server";
  }
  PulseServer server(kRate);
  ASSERT_TRUE(server.ok()) << "pulseaudio did not start";
  server.UseInThisProcess();
  MonitorRecording recording(server);
  ASSERT_TRUE(recording.WaitStarted());

  SystemClock clock;
  SdlAudio::Options options;
  options.grace_seconds = 0.3;
  auto audio = SdlAudio::Open(clock, false, options);
  ASSERT_TRUE(audio->WaitForDevice());
  for (const Effect& effect : kRound) {
    ASSERT_TRUE(WaitUntilClosed(*audio));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // a long silence
    // As the console hands them over: each note starts where the previous one (or its rest)
    // ends, the first one now.
    double t = clock.MonotonicSeconds();
    for (const Note& note : effect) {
      audio->Play(note.hz, t, note.ticks * kTick);
      t += note.ticks * kTick + note.rest_after;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(t - clock.MonotonicSeconds() + 0.1));
  }
  ASSERT_TRUE(WaitUntilClosed(*audio));
  audio.reset();
  recording.Stop();

  const std::vector<float> x = recording.Samples();
  const std::vector<Stretch> heard = SoundsIn(x);
  const std::vector<float> smooth_x = Smoothed(x);
  size_t next = 0;
  for (size_t e = 0; e < kRound.size(); ++e) {
    const std::vector<float> reference = Reference(kRound[e]);
    const std::vector<Stretch> expected = SoundsIn(reference);
    const std::vector<float> smooth_reference = Smoothed(reference);
    const std::vector<double> starts = NominalStarts(kRound[e]);
    ASSERT_EQ(expected.size(), starts.size()) << "effect " << e;
    ASSERT_GE(heard.size(), next + expected.size()) << "effect " << e << " not heard whole";
    // How far the recording lies from the rendered reference at each stretch's start and end:
    // the same everywhere in the effect when every length and every rest is kept.
    auto shift_at_begin = [&](size_t k) {
      const Stretch& h = heard[next + k];
      return static_cast<double>(h.begin) - static_cast<double>(expected[k].begin) +
             Offset(smooth_reference, expected[k].begin, smooth_x, h.begin, 40, 200);
    };
    auto shift_at_end = [&](size_t k) {
      const Stretch& h = heard[next + k];
      return static_cast<double>(h.end) - static_cast<double>(expected[k].end) +
             Offset(smooth_reference, expected[k].end, smooth_x, h.end, 300, 40);
    };
    const double shift = shift_at_begin(0);
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_NEAR(shift_at_begin(k), shift, 1.0)
          << "effect " << e << ", sound " << k << ": its start within the effect";
      EXPECT_NEAR(shift_at_end(k), shift, 1.0)
          << "effect " << e << ", sound " << k << ": its end within the effect";
      // And the reference itself holds the timeline, to the threshold's sample or two.
      EXPECT_NEAR(static_cast<double>(expected[k].begin - expected[0].begin), starts[k] * kRate,
                  2.0)
          << "effect " << e << ", sound " << k;
    }
    next += expected.size();
  }
  EXPECT_EQ(heard.size(), next) << "sounds heard that were never played";
}

}  // namespace
}  // namespace quintaro
