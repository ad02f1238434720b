// The effect library heard through the headless console's tone log.
#include "sound/sounds.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless/headless_host.h"

namespace quintaro {
namespace {

constexpr double kEps = 1e-9;

struct Note {
  int hz;
  double ticks;
};

using Effect = void (*)(Console&);

// A ring with a lower frequency a and a higher frequency b.
std::vector<Note> RingOf(int a, int b) {
  return {{a, 1}, {b, 1}, {a, 1}, {b, 1}, {a, 1}, {b, 1}, {a, 1}};
}

// A rising sweep from 550 Hz to 2000 Hz in 10 Hz steps, each tone L / f ticks long.
std::vector<Note> SweepOf(double length, int times) {
  std::vector<Note> notes;
  for (int i = 0; i < times; ++i) {
    for (int f = 550; f <= 2000; f += 10) notes.push_back({f, length / f});
  }
  return notes;
}

struct EffectCase {
  const char* name;
  Effect play;
  std::vector<Note> notes;
  double sounding_ticks;     // the tones' durations added up
  bool notes_apart = false;  // a pause longer than a note separates the notes
};

const std::vector<EffectCase>& Effects() {
  static const std::vector<EffectCase> cases = {
      {"Click", Click, {{13000, 1}}, 1},
      {"HighNote", HighNote, {{1750, 2}}, 2},
      {"TwoNotesSame", TwoNotesSame, {{790, 1}, {790, 1}}, 2, true},
      {"ThreeNotesSame", ThreeNotesSame, {{790, 1}, {790, 1}, {790, 1}}, 3, true},
      {"MediumLowHigh", MediumLowHigh, {{295, 2.5}, {195, 2.5}, {390, 2.5}}, 7.5},
      {"LowHighLow", LowHighLow, {{260, 3}, {350, 3}, {260, 3}}, 9},
      {"WinCall", WinCall, {{400, 1.5}, {525, 1.5}, {600, 1.5}, {400, 1.5}, {540, 3}}, 9},
      {"FogHorn", FogHorn, {{65, 10}, {40, 20}}, 30},
      {"RingLow", RingLow, RingOf(260, 430), 7},
      {"RingMedium", RingMedium, RingOf(560, 730), 7},
      {"RingHigh", RingHigh, RingOf(1260, 1530), 7},
      {"EnglishSiren",
       EnglishSiren,
       {{790, 4}, {585, 4}, {790, 4}, {585, 4}, {790, 4}, {585, 4}},
       24},
      {"ShrillLong", ShrillLong, SweepOf(300, 1), 39.1},
      {"ThreeShrillsShort", ThreeShrillsShort, SweepOf(150, 3), 58.6},
  };
  return cases;
}

std::vector<ToneRecord> Play(Effect play) {
  HeadlessConsole h;
  play(h.con);
  return h.host.tones();
}

TEST(Sounds, EveryEffectPlaysItsTonesInOrder) {
  for (const auto& c : Effects()) {
    const auto tones = Play(c.play);
    ASSERT_EQ(tones.size(), c.notes.size()) << "case " << c.name;
    double sounding = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].hz, c.notes[i].hz) << "case " << c.name << " tone " << i;
      EXPECT_NEAR(tones[i].seconds, c.notes[i].ticks * kTickSeconds, kEps)
          << "case " << c.name << " tone " << i;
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

TEST(Sounds, ShrillLongIs146TonesEndingAt2000Hz) {
  const auto tones = Play(ShrillLong);
  ASSERT_EQ(tones.size(), 146u);
  EXPECT_EQ(tones.front().hz, 550);
  EXPECT_EQ(tones.back().hz, 2000);
  EXPECT_NEAR(tones.back().seconds, 0.15 * kTickSeconds, kEps);
  EXPECT_NEAR(tones.front().seconds, 300.0 / 550 * kTickSeconds, kEps);
}

TEST(Sounds, ThreeShrillsShortRunsItsSweepsWithoutAGap) {
  const auto tones = Play(ThreeShrillsShort);
  ASSERT_EQ(tones.size(), 3 * 146u);
  for (std::size_t sweep_start : {146u, 292u}) {
    EXPECT_EQ(tones[sweep_start - 1].hz, 2000) << "sweep ending before " << sweep_start;
    EXPECT_EQ(tones[sweep_start].hz, 550) << "sweep starting at " << sweep_start;
  }
}

TEST(Sounds, RingsAlternateFourLowAndThreeHighOneTickEach) {
  struct {
    const char* name;
    Effect play;
  } const kRings[] = {{"RingLow", RingLow}, {"RingMedium", RingMedium}, {"RingHigh", RingHigh}};
  for (const auto& c : kRings) {
    const auto tones = Play(c.play);
    ASSERT_EQ(tones.size(), 7u) << "case " << c.name;
    const int low = tones[0].hz;
    const int high = tones[1].hz;
    EXPECT_LT(low, high) << "case " << c.name;
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].hz, i % 2 == 0 ? low : high) << "case " << c.name << " tone " << i;
      EXPECT_NEAR(tones[i].seconds, kTickSeconds, kEps) << "case " << c.name << " tone " << i;
    }
  }
}

TEST(Sounds, FogHornLastsThirtyTicksBecauseItsPauseRunsInsideTheFirstTone) {
  // The 100-count pause is shorter than the first tone, so it adds nothing.
  ASSERT_LT(100 * kPauseCountSeconds, 10 * kTickSeconds);
  const auto tones = Play(FogHorn);
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_NEAR(tones[1].start + tones[1].seconds - tones[0].start, 30 * kTickSeconds, kEps);
}

TEST(Sounds, RepeatedNotesAreSeparatedByTheirPause) {
  // The 500-count pause outlasts the one-tick note, so the notes do not run together.
  ASSERT_GT(500 * kPauseCountSeconds, kTickSeconds);
  struct {
    const char* name;
    Effect play;
    std::size_t notes;
  } const kCases[] = {{"TwoNotesSame", TwoNotesSame, 2}, {"ThreeNotesSame", ThreeNotesSame, 3}};
  for (const auto& c : kCases) {
    const auto tones = Play(c.play);
    ASSERT_EQ(tones.size(), c.notes) << "case " << c.name;
    for (std::size_t i = 1; i < tones.size(); ++i) {
      EXPECT_NEAR(tones[i].start - tones[i - 1].start, 500 * kPauseCountSeconds, kEps)
          << "case " << c.name << " note " << i;
      EXPECT_GT(tones[i].start, tones[i - 1].start + tones[i - 1].seconds)
          << "case " << c.name << " note " << i;
    }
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
