// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The effect library heard through the headless console's tone log.
#include "sound/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "headless/headless_host.h"

namespace quintaro {
namespace {

constexpr double kEps = 1e-9;

using Effect = void (*)(Console&);

// One tone as heard: its frequency, when it starts and how long it sounds, in seconds.
struct Heard {
  int hz;
  double start;
  double seconds;
};

// What a list of tones and pauses sounds like, written as "(790, 1), Pause(500), (790, 1)": a
// tone of hz for ticks (a fraction such as 300/550 allowed), or a busy pause of a number of
// counts. A tone waits for the one before it to end; a pause runs while the tone before it
// sounds.
std::vector<Heard> Hear(std::string_view steps) {
  std::vector<Heard> heard;
  double now = 0;
  double free_at = 0;
  std::istringstream in{std::string(steps)};
  std::string step;
  while (std::getline(in, step, ')')) {
    step.erase(0, step.find_first_not_of(", "));
    if (step.empty()) continue;
    int counts = 0, hz = 0;
    double ticks = 0, divisor = 1;
    if (std::sscanf(step.c_str(), "Pause(%d", &counts) == 1) {
      now += counts * kPauseCountSeconds;
    } else if (std::sscanf(step.c_str(), "(%d, %lf/%lf", &hz, &ticks, &divisor) >= 2) {
      now = std::max(now, free_at);
      heard.push_back({hz, now, ticks / divisor * kTickSeconds});
      free_at = now + ticks / divisor * kTickSeconds;
    } else {
      ADD_FAILURE() << "unreadable step \"" << step << "\"";
    }
  }
  return heard;
}

// `times` rising sweeps from 550 Hz to 2000 Hz in 10 Hz steps, each tone L / f ticks long.
std::string Sweeps(int length, int times) {
  std::string steps;
  for (int i = 0; i < times; ++i) {
    for (int f = 550; f <= 2000; f += 10) {
      steps +=
          "(" + std::to_string(f) + ", " + std::to_string(length) + "/" + std::to_string(f) + ")";
    }
  }
  return steps;
}

struct EffectCase {
  const char* name;
  Effect play;
  std::string steps;         // as Hear reads them
  double sounding_ticks;     // the tones' durations added up
  bool notes_apart = false;  // a pause longer than a note separates the notes
};

// Every tone of every effect at its exact start and length. The rings alternate four low and
// three high tones of one tick; FogHorn's 100-count pause runs inside its first tone and adds
// nothing, while the 500-count pauses of the repeated notes outlast them; the shrills are 146
// tones a sweep, their sweeps back to back.
const std::vector<EffectCase>& Effects() {
  static const std::vector<EffectCase> cases = {
      {"Click", Click, "(13000, 1)", 1},
      {"HighNote", HighNote, "(1750, 2)", 2},
      {"TwoNotesSame", TwoNotesSame, "(790, 1), Pause(500), (790, 1)", 2, true},
      {"ThreeNotesSame", ThreeNotesSame, "(790, 1), Pause(500), (790, 1), Pause(500), (790, 1)", 3,
       true},
      {"MediumLowHigh", MediumLowHigh, "(295, 2.5), (195, 2.5), (390, 2.5)", 7.5},
      {"LowHighLow", LowHighLow, "(260, 3), (350, 3), (260, 3)", 9},
      {"WinCall", WinCall, "(400, 1.5), (525, 1.5), (600, 1.5), (400, 1.5), (540, 3)", 9},
      {"FogHorn", FogHorn, "(65, 10), Pause(100), (40, 20)", 30},
      {"RingLow", RingLow, "(260, 1), (430, 1), (260, 1), (430, 1), (260, 1), (430, 1), (260, 1)",
       7},
      {"RingMedium", RingMedium,
       "(560, 1), (730, 1), (560, 1), (730, 1), (560, 1), (730, 1), (560, 1)", 7},
      {"RingHigh", RingHigh,
       "(1260, 1), (1530, 1), (1260, 1), (1530, 1), (1260, 1), (1530, 1), (1260, 1)", 7},
      {"EnglishSiren", EnglishSiren, "(790, 4), (585, 4), (790, 4), (585, 4), (790, 4), (585, 4)",
       24},
      {"ShrillLong", ShrillLong, Sweeps(300, 1), 39.1},
      {"ThreeShrillsShort", ThreeShrillsShort, Sweeps(150, 3), 58.6},
  };
  return cases;
}

std::vector<ToneRecord> Play(Effect play) {
  HeadlessConsole h;
  play(h.con);
  return h.host.tones();
}

TEST(Sounds, EveryEffectPlaysItsTonesInOrderAtTheirTimes) {
  for (const auto& c : Effects()) {
    const auto tones = Play(c.play);
    const auto expected = Hear(c.steps);
    ASSERT_EQ(tones.size(), expected.size()) << "case " << c.name;
    double sounding = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].hz, expected[i].hz) << "case " << c.name << " tone " << i;
      EXPECT_NEAR(tones[i].seconds, expected[i].seconds, kEps)
          << "case " << c.name << " tone " << i;
      EXPECT_NEAR(tones[i].start, expected[i].start, kEps) << "case " << c.name << " tone " << i;
      sounding += tones[i].seconds;
    }
    // The sweeps' lengths are given to a tenth of a tick.
    EXPECT_NEAR(sounding / kTickSeconds, c.sounding_ticks, 0.05) << "case " << c.name;
  }
}

TEST(Sounds, TonesWithoutPausesFollowEachOtherWithoutGaps) {
  for (const auto& c : Effects()) {
    if (c.notes_apart) continue;
    const auto tones = Play(c.play);
    for (std::size_t i = 1; i < tones.size(); ++i) {
      EXPECT_NEAR(tones[i].start, tones[i - 1].start + tones[i - 1].seconds, kEps)
          << "case " << c.name << " tone " << i;
    }
  }
}

TEST(Sounds, EveryEffectReturnsAsSoonAsItsLastToneStarts) {
  for (const auto& c : Effects()) {
    HeadlessConsole h;
    c.play(h.con);
    ASSERT_FALSE(h.host.tones().empty()) << "case " << c.name;
    EXPECT_NEAR(h.host.MonotonicSeconds(), h.host.tones().back().start, kEps) << "case " << c.name;
  }
}

TEST(Sounds, BackToBackEffectsNeverOverlap) {
  HeadlessConsole h;
  Click(h.con);
  Click(h.con);
  RingHigh(h.con);
  const auto& tones = h.host.tones();
  ASSERT_EQ(tones.size(), 9u);
  EXPECT_NEAR(tones[1].start, tones[0].start + kTickSeconds, kEps);
  for (std::size_t i = 1; i < tones.size(); ++i) {
    EXPECT_GE(tones[i].start, tones[i - 1].start + tones[i - 1].seconds - kEps) << "tone " << i;
  }
}

}  // namespace
}  // namespace quintaro
