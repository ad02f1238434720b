// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The tone synthesiser rendered on scripted timelines: lengths, gaps, pitch, spectrum, jolt,
// level, muting and the tie between its sample clock and the monotonic clock.
#include "platform/audio/tone_synth.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/audio/tone_probe.h"

namespace quintaro {
namespace {

using namespace tone_probe;

// Schedules tones on a ToneSynth, renders the stream block by block against a scripted clock, and
// measures the samples with the tone_probe helpers. No real time passes, so an edge can be checked
// to within two samples. Timeline seconds become stream positions through IndexOf, which adds the
// synth's latency. Most timing checks use the square alone, because the cone's kick would disturb
// the edges; checks of the jolt, level and spectrum use the default voice. Later tests drive
// Render themselves to mute, hand over late, jitter or stall between blocks.
constexpr ToneSynth::Voice kSquareOnly{0.2f, 0.0f};  // measures the square's own edges
constexpr ToneSynth::Voice kVoice{};
// Half of the square's 0.2 level: a band-limited edge passes this height close to its nominal
// time, so a threshold here finds where a tone begins and ends.
constexpr float kHalfLevel = 0.1f;
constexpr double kSampleSlack = 2.0;  // band-limited edges are found within two samples

struct Tone {
  int hz;
  // One tick is 1/18.2 s, about 2637 samples at 48000 Hz.
  double ticks;
};

// Schedules `tones` back to back from `start`; returns the end.
double ScheduleRun(ToneSynth& synth, double start, std::initializer_list<Tone> tones) {
  for (const Tone& t : tones) {
    // The duration and the step of start use the same product, so each tone begins exactly where
    // the one before it ends.
    synth.Schedule(t.hz, start, t.ticks * kTick);
    start += t.ticks * kTick;
  }
  return start;
}

TEST(ToneSynthTest, EveryToneLastsItsDurationInSamples) {
  const int kHz[] = {37, 440, 2000, 13000};
  // The shortest length is about 198 samples, less than the 649 samples of half a wave at 37 Hz,
  // so a tone must be cut on time even before its first sign change.
  const double kTicks[] = {0.075, 0.15, 0.5, 1.0, 2.5, 20.0};
  for (int hz : kHz) {
    for (double ticks : kTicks) {
      ToneSynth synth(kRate, kDelay, kSquareOnly);
      const double start = 0.0123457;  // between two samples
      const double end = start + ticks * kTick;
      synth.Schedule(hz, start, end - start);
      // The stream runs 512 samples behind the timeline. The extra 10 ms and the block
      // RenderOnTime adds make 736 samples, which leaves 224 after the tone's end to show that it
      // stopped.
      const auto x = RenderOnTime(synth, end + 0.01);
      // Each sign change of the square dips below the threshold for a few samples; a gap of 8
      // bridges those dips but still splits the sound at a longer dropout.
      const auto sounds = FindSounds(x, kHalfLevel, 8);
      ASSERT_EQ(sounds.size(), 1u) << "case " << hz << " Hz, " << ticks << " ticks";
      EXPECT_NEAR(static_cast<double>(sounds[0].begin), IndexOf(synth, start), kSampleSlack)
          << "case " << hz << " Hz, " << ticks << " ticks";
      EXPECT_NEAR(static_cast<double>(sounds[0].end), IndexOf(synth, end), kSampleSlack)
          << "case " << hz << " Hz, " << ticks << " ticks";
    }
  }
}

TEST(ToneSynthTest, BackToBackTonesJoinWithoutGapOrJolt) {
  const struct {
    const char* name;
    std::initializer_list<Tone> tones;
  } kCases[] = {
      {"ring", {{1260, 1}, {1530, 1}, {1260, 1}, {1530, 1}, {1260, 1}}},
      {"win call", {{400, 1.5}, {525, 1.5}, {600, 1.5}, {400, 1.5}, {540, 3}}},
      {"sweep", {{550, 300.0 / 550}, {560, 300.0 / 560}, {570, 300.0 / 570}, {580, 300.0 / 580}}},
      {"fog horn", {{65, 10}, {40, 20}}},
      {"click pair", {{13000, 1}, {13000, 1}}},
  };
  for (const auto& c : kCases) {
    const double start = 0.01;
    ToneSynth square(kRate, kDelay, kSquareOnly);
    const double end = ScheduleRun(square, start, c.tones);
    // Stricter than the single-tone test: a joint that stays below a quarter of the level for more
    // than 4 samples already counts as a gap.
    const auto sounds = FindSounds(RenderOnTime(square, end + 0.01), 0.05f, 4);
    ASSERT_EQ(sounds.size(), 1u) << "case " << c.name;
    EXPECT_NEAR(static_cast<double>(sounds[0].begin), IndexOf(square, start), kSampleSlack)
        << "case " << c.name;
    EXPECT_NEAR(static_cast<double>(sounds[0].end), IndexOf(square, end), kSampleSlack)
        << "case " << c.name;

    // The cone kicks where the sound starts, and nowhere inside the run.
    ToneSynth synth(kRate, kDelay, kVoice);
    ScheduleRun(synth, start, c.tones);
    const auto x = RenderOnTime(synth, end + 0.01);
    const double first = IndexOf(synth, start);
    // The kick must show within 48 samples, or 1 ms, and rise well above the 0.2 that the square
    // reaches by itself.
    EXPECT_GT(Peak(Window(x, first, first + 48)), 0.45) << "case " << c.name;
    double t = start;
    for (const Tone& tone : c.tones) {
      t += tone.ticks * kTick;
      // Repeats the additions of ScheduleRun, so t meets end exactly after the last tone; the end
      // of the run is not an inner joint and may kick.
      if (t >= end) break;
      const double at = IndexOf(synth, t);
      // Looks 2 ms to either side of the joint. The limit of 0.3 leaves room for the square's own
      // edges but not for a kick of the size found at the start.
      EXPECT_LT(Peak(Window(x, at - 96, at + 96)), 0.3) << "case " << c.name << " at " << t;
    }
  }
}

TEST(ToneSynthTest, SamePitchBackToBackSoundsAsOneTone) {
  const struct {
    int hz;
    std::initializer_list<Tone> pieces;
  } kCases[] = {
      {790, {{790, 1}, {790, 1}}},
      {13000, {{13000, 1}, {13000, 0.3}, {13000, 0.7}}},
      {40, {{40, 0.15}, {40, 0.2}, {40, 10}}},
  };
  for (const auto& c : kCases) {
    ToneSynth pieces(kRate, kDelay, kVoice);
    const double end = ScheduleRun(pieces, 0.01, c.pieces);
    ToneSynth whole(kRate, kDelay, kVoice);
    // One tone over the same stretch is the reference. The 40 Hz pieces are cut in mid-wave, 0.15
    // tick being about a third of a period, so a phase restarted at a joint would show as a large
    // difference.
    whole.Schedule(c.hz, 0.01, end - 0.01);
    const auto x = RenderOnTime(pieces, end + 0.01);
    const auto y = RenderOnTime(whole, end + 0.01);
    double worst = 0.0;
    for (size_t i = 0; i < x.size(); ++i)
      worst = std::max(worst, std::abs(static_cast<double>(x[i]) - static_cast<double>(y[i])));
    EXPECT_LT(worst, 1e-5) << "case " << c.hz;
  }
}

TEST(ToneSynthTest, SilenceBetweenSeparateTones) {
  const struct {
    Tone first;
    double gap_seconds;
    Tone second;
  } kCases[] = {
      {{790, 1}, 0.02, {790, 1}},
      {{13000, 1}, 0.01, {13000, 1}},
      {{37, 0.075}, 0.05, {1750, 2}},
  };
  for (const auto& c : kCases) {
    ToneSynth synth(kRate, kDelay, kVoice);
    const double end1 = 0.01 + c.first.ticks * kTick;
    const double start2 = end1 + c.gap_seconds;
    const double end2 = start2 + c.second.ticks * kTick;
    synth.Schedule(c.first.hz, 0.01, end1 - 0.01);
    synth.Schedule(c.second.hz, start2, end2 - start2);
    const auto x = RenderOnTime(synth, end2 + 0.01);
    // The cone rings out within 3 ms; after that, nothing until the next tone.
    const auto quiet = Window(x, IndexOf(synth, end1 + 0.003),
                              IndexOf(synth, start2) - BandLimitedStep::kHalfWidth);
    EXPECT_LT(Peak(quiet), 1e-3) << "case " << c.first.hz << " then " << c.second.hz;
    // A tighter limit than in the gap, since nothing has sounded yet and no cone is ringing out.
    // Both windows stop kHalfWidth early because a band-limited edge spreads to both sides of its
    // nominal time.
    EXPECT_LT(Peak(Window(x, 0, IndexOf(synth, 0.01) - BandLimitedStep::kHalfWidth)), 1e-6)
        << "case " << c.first.hz << " then " << c.second.hz;
    // The window opens 4 samples before the second tone is due, which is why its begin is expected
    // at 4.
    const auto sounds =
        FindSounds(Window(x, IndexOf(synth, start2) - 4, static_cast<double>(x.size())), 0.05f, 4);
    ASSERT_FALSE(sounds.empty());
    EXPECT_NEAR(static_cast<double>(sounds[0].begin), 4.0, kSampleSlack) << "case " << c.first.hz;
  }
}

TEST(ToneSynthTest, PitchIsTheRequestedFrequency) {
  const int kHz[] = {37, 40, 440, 1750, 9000, 13000};
  for (int hz : kHz) {
    ToneSynth synth(kRate, kDelay, kVoice);
    synth.Schedule(hz, 0.0, 1.0);
    const auto x = RenderOnTime(synth, 1.0);
    // Leaves out the kick at the start, whose own swings would add sign changes that do not belong
    // to the pitch.
    const auto inside = Window(x, IndexOf(synth, 0.1), IndexOf(synth, 0.9));
    EXPECT_NEAR(ZeroCrossingHz(inside, kRate), hz, hz * 1e-4) << "case " << hz;
  }
}

TEST(ToneSynthTest, HighTonesDoNotAlias) {
  // Odd harmonics above the Nyquist frequency would fold back to these frequencies.
  const struct {
    int hz;
    // For 13000 Hz the third harmonic, 39000, folds to 48000 - 39000 = 9000, and the fifth, 65000,
    // to 65000 - 48000 = 17000.
    std::vector<double> aliases;
  } kCases[] = {
      {9000, {3000, 15000, 21000}},
      {13000, {1000, 5000, 9000, 17000, 21000, 23000}},
      {7000, {1000, 3000, 5000, 11000, 13000, 15000, 19000}},
  };
  for (const auto& c : kCases) {
    ToneSynth synth(kRate, kDelay, kVoice);
    synth.Schedule(c.hz, 0.0, 1.0);
    const auto x = RenderOnTime(synth, 1.0);
    const auto inside = Window(x, IndexOf(synth, 0.2), IndexOf(synth, 0.7));
    // The same square drawn sample by sample, as a yardstick for how loud aliases would be.
    std::vector<float> naive(inside.size());
    for (size_t i = 0; i < naive.size(); ++i) {
      naive[i] = std::fmod(static_cast<double>(i) * c.hz / kRate, 1.0) < 0.5 ? 0.2f : -0.2f;
    }
    const double fundamental = Amplitude(inside, c.hz, kRate);
    // The fundamental of a square of height 0.2 is 4/pi times as high, about 0.255.
    EXPECT_NEAR(fundamental, 0.2 * 4 / std::numbers::pi, 0.01) << "case " << c.hz;
    for (double alias : c.aliases) {
      // Proves that the alias would be there to find: without it, a frequency listed by mistake
      // would pass the next check for nothing.
      EXPECT_GT(Amplitude(naive, alias, kRate), fundamental / 100)
          << "case " << c.hz << " yardstick at " << alias;
      EXPECT_LT(Amplitude(inside, alias, kRate), fundamental / 1000)
          << "case " << c.hz << " alias at " << alias;
    }
  }
}

// A second-order low-pass at 2 kHz: what is left of a 13 kHz tone is what many ears hear of it.
std::vector<float> LowPass(std::span<const float> x) {
  const double w0 = 2.0 * std::numbers::pi * 2000.0 / kRate;
  // This alpha gives the filter a Q of 1/sqrt(2), a flat pass band without a peak near 2 kHz that
  // could exaggerate a click. A 13 kHz tone comes out at about 1/75 of its height.
  const double alpha = std::sin(w0) / std::numbers::sqrt2;
  const double cosw = std::cos(w0);
  const double a0 = 1.0 + alpha;
  const double b0 = (1.0 - cosw) / 2.0 / a0, b1 = (1.0 - cosw) / a0, b2 = b0;
  const double a1 = -2.0 * cosw / a0, a2 = (1.0 - alpha) / a0;
  std::vector<float> y(x.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double v = b0 * static_cast<double>(x[i]) + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The order matters: each older value must be taken over before the newer one replaces it.
    x2 = x1, x1 = static_cast<double>(x[i]), y2 = y1, y1 = v;
    y[i] = static_cast<float>(v);
  }
  return y;
}

TEST(ToneSynthTest, CardClickIsHeardAtBothEdges) {
  const double start = 0.01;
  const double end = start + kTick;
  const struct {
    const char* name;
    ToneSynth::Voice voice;
    bool clicks;
  } kCases[] = {{"with the cone", kVoice, true}, {"square alone", kSquareOnly, false}};
  for (const auto& c : kCases) {
    ToneSynth synth(kRate, kDelay, c.voice);
    synth.Schedule(13000, start, kTick);
    const auto heard = LowPass(RenderOnTime(synth, end + 0.02));
    const double at_start =
        Peak(Window(heard, IndexOf(synth, start), IndexOf(synth, start + 0.002)));
    const double at_end = Peak(Window(heard, IndexOf(synth, end), IndexOf(synth, end + 0.002)));
    // The tone lasts about 55 ms, so 20 ms off each side leaves some 15 ms in which neither edge
    // is still heard.
    const double middle =
        Peak(Window(heard, IndexOf(synth, start + 0.02), IndexOf(synth, end - 0.02)));
    EXPECT_LT(middle, 0.02) << "case " << c.name;
    if (c.clicks) {
      EXPECT_GT(at_start, 0.12) << "case " << c.name;
      EXPECT_GT(at_end, 0.12) << "case " << c.name;
    } else {
      // The same tone without the cone stays faint at its edges, which shows that the click comes
      // from the cone and not from the square switching on and off.
      EXPECT_LT(std::max(at_start, at_end), 0.05) << "case " << c.name;
    }
  }
}

TEST(ToneSynthTest, LevelIsModerate) {
  const int kHz[] = {37, 440, 1750, 13000};
  for (int hz : kHz) {
    ToneSynth synth(kRate, kDelay, kVoice);
    synth.Schedule(hz, 0.01, 0.5);
    const auto x = RenderOnTime(synth, 0.52);
    EXPECT_LT(Peak(x), 0.7) << "case " << hz;
    // The range covers both ends of the scale: a low square keeps nearly all its harmonics and
    // comes near 0.2, while at 13 kHz only the fundamental fits below Nyquist, 0.255 / sqrt(2) or
    // about 0.18.
    EXPECT_NEAR(Rms(Window(x, IndexOf(synth, 0.1), IndexOf(synth, 0.5))), 0.19, 0.03)
        << "case " << hz;
  }
}

TEST(ToneSynthTest, ToneAboveNyquistLeavesOnlyTheJolt) {
  ToneSynth synth(kRate, kDelay, kVoice);
  // Even the fundamental lies above the 24000 Hz Nyquist limit, so the square has nothing left to
  // sound.
  synth.Schedule(32767, 0.01, 0.1);
  const auto x = RenderOnTime(synth, 0.12);
  EXPECT_GT(Peak(Window(x, IndexOf(synth, 0.01), IndexOf(synth, 0.012))), 0.2);
  EXPECT_LT(Peak(Window(x, IndexOf(synth, 0.02), IndexOf(synth, 0.1))), 1e-3);
}

// Room for `seconds` of stream in whole blocks.
std::vector<float> Blocks(double seconds) {
  // Rounds up so that callers can take kBlock samples at each step without running past the end:
  // 0.3 s is 56.25 blocks and becomes 57.
  return std::vector<float>(static_cast<size_t>(std::ceil(seconds * kRate / kBlock)) * kBlock);
}

// Renders on time in blocks, calling `between(block)` before each block.
template <typename Between>
std::vector<float> RenderWith(ToneSynth& synth, double seconds, Between between) {
  auto out = Blocks(seconds);
  for (size_t at = 0, block = 0; at < out.size(); at += kBlock, ++block) {
    // Called before the render, so a tone or mute set here already counts for this very block.
    between(block);
    synth.Render(std::span(out).subspan(at, kBlock), static_cast<double>(at) / kRate);
  }
  return out;
}

TEST(ToneSynthTest, MutingSilencesWithoutMovingTheTimeline) {
  ToneSynth synth(kRate, kDelay, kSquareOnly);
  synth.SetMuted(true);
  synth.Schedule(440, 0.01, 0.2);
  const size_t unmute_block = 40;  // about 0.2 s into the stream, in the middle of the tone
  const auto x = RenderWith(synth, 0.3, [&](size_t block) {
    if (block == unmute_block) synth.SetMuted(false);
  });
  const size_t unmuted = unmute_block * kBlock;
  EXPECT_EQ(Peak(std::span(x).first(unmuted)), 0.0);
  const auto sounds = FindSounds(x, 0.05f, 64, unmuted);
  ASSERT_EQ(sounds.size(), 1u);
  // The end stays where it would be without muting, near sample 10592, so the tone kept running
  // unheard up to sample 10240.
  EXPECT_NEAR(static_cast<double>(sounds[0].end), IndexOf(synth, 0.21), kSampleSlack);

  // Muting in the middle of a tone fades out within the ramp.
  ToneSynth other(kRate, kDelay, kSquareOnly);
  other.Schedule(440, 0.01, 0.2);
  const auto y = RenderWith(other, 0.3, [&](size_t block) {
    if (block == unmute_block) other.SetMuted(true);
  });
  EXPECT_GT(Peak(Window(y, unmuted - 480, unmuted)), 0.15);
  // The ramp must be over within one block. The tone itself would last another 96 samples from
  // here, so this silence comes from the muting.
  EXPECT_EQ(Peak(Window(y, unmuted + kBlock, static_cast<double>(y.size()))), 0.0);
  EXPECT_TRUE(other.muted());
}

// A tone handed over after the renderer passed its start (the game's thread held up between
// reading the clock and the handoff): within the stall rule it starts late and plays whole, a
// run handed over with it keeping its joins; later than that it is clipped as a stall is.
TEST(ToneSynthTest, TonesArrivingLateArePlayedWholeWithinTheStallRule) {
  enum class Heard { kWhole, kClipped, kNot };
  const struct {
    const char* name;
    double start;
    std::vector<double> lengths;  // back to back from `start`
    Heard heard;
  } kCases[] = {
      {"started before the render reached it", 0.05, {0.1}, Heard::kWhole},
      {"over before it was handed over", 0.01, {0.05}, Heard::kWhole},
      {"a run of three", 0.05, {0.03, 0.04, 0.05}, Heard::kWhole},
      {"later than the stall rule", -0.2, {0.4}, Heard::kClipped},
      {"later than the stall rule and over", -0.2, {0.1}, Heard::kNot},
  };
  for (const auto& c : kCases) {
    ToneSynth synth(kRate, kDelay, kSquareOnly);
    const size_t arrive_block = 20;  // the renderer is then past 0.09 s of the timeline
    // Moved on by the callback when the tones are handed over, and read again below as the end of
    // the whole run.
    double end = c.start;
    const auto x = RenderWith(synth, 0.6, [&](size_t block) {
      if (block != arrive_block) return;
      for (std::size_t i = 0; i < c.lengths.size(); ++i) {
        synth.Schedule(440 + 110 * static_cast<int>(i), end, c.lengths[i]);
        end += c.lengths[i];
      }
    });
    const auto sounds = FindSounds(x, kHalfLevel, 8);
    if (c.heard == Heard::kNot) {
      EXPECT_TRUE(sounds.empty()) << "case " << c.name;
      continue;
    }
    ASSERT_EQ(sounds.size(), 1u) << "case " << c.name;
    // The edge cannot be centred on the first sample of the arrival block, since half of its width
    // must still fit before the centre.
    const double arrival = arrive_block * kBlock + BandLimitedStep::kHalfWidth;
    EXPECT_NEAR(static_cast<double>(sounds[0].begin), arrival, kSampleSlack) << "case " << c.name;
    // A whole tone keeps its length from the arrival, 4800 samples for 0.1 s. A clipped one keeps
    // its scheduled end: -0.2 + 0.4 = 0.2 s, heard at 9600 + 512 = 10112.
    const double want_end =
        c.heard == Heard::kWhole ? arrival + (end - c.start) * kRate : IndexOf(synth, end);
    EXPECT_NEAR(static_cast<double>(sounds[0].end), want_end, kSampleSlack) << "case " << c.name;
  }
}

TEST(ToneSynthTest, FullQueueRefusesTonesAndKeepsTheAcceptedOnes) {
  ToneSynth synth(kRate, kDelay, kSquareOnly);
  const double piece = 0.001;
  int accepted = 0;
  // Nothing is rendered here, so no tone leaves the queue. The count rises only after a tone is
  // accepted, which places the next one right behind it and leaves the refused one out.
  while (synth.Schedule(440, 0.01 + accepted * piece, piece)) {
    ASSERT_LT(++accepted, 100000) << "the queue never fills";
  }
  EXPECT_GT(accepted, 16);
  const auto x = RenderOnTime(synth, 0.02 + accepted * piece);
  const auto sounds = FindSounds(x, kHalfLevel, 64);
  ASSERT_EQ(sounds.size(), 1u);
  // Each accepted piece is 48 samples long; a refusal that damaged the queue would shorten or
  // split the sound.
  EXPECT_NEAR(static_cast<double>(sounds[0].length()), accepted * piece * kRate, kSampleSlack);
  // Once rendered, the queue takes tones again.
  EXPECT_TRUE(synth.Schedule(440, 1.0, piece));
}

TEST(ToneSynthTest, BlockSizesDoNotChangeTheStream) {
  const auto render = [](size_t block) {
    ToneSynth synth(kRate, kDelay, kVoice);
    ScheduleRun(synth, 0.005, {{13000, 1}, {790, 0.5}, {37, 0.075}});
    synth.Schedule(2000, 0.12, 0.01);
    std::vector<float> out(static_cast<size_t>(0.15 * kRate));
    for (size_t at = 0; at < out.size(); at += block) {
      // The last piece is cut to what is left, since 7200 samples are not a multiple of every
      // block size.
      synth.Render(std::span(out).subspan(at, std::min(block, out.size() - at)),
                   static_cast<double>(at) / kRate);
    }
    return out;
  };
  const auto reference = render(kBlock);
  for (size_t block : {1u, 37u, 100u, 512u, 1000u, 4096u}) {
    const auto x = render(block);
    double worst = 0.0;
    for (size_t i = 0; i < x.size(); ++i)
      worst =
          std::max(worst, std::abs(static_cast<double>(x[i]) - static_cast<double>(reference[i])));
    EXPECT_LT(worst, 1e-6) << "case block of " << block;
  }
}

// Callbacks that come early or late, or several at once, and tones played the moment they
// start, as the console plays them: a run must still sound whole, without gaps, and timed.
TEST(ToneSynthTest, UnevenCallbacksKeepRunsWholeAndTimed) {
  const struct {
    const char* name;
    double jitter;      // each callback early or late by up to this
    size_t burst;       // callbacks come this many at once, when the first of them is due
    size_t late_block;  // this block's callback comes `late` seconds late (0: none)
    double late;
  } kCases[] = {
      {"on time", 0.0, 1, 0, 0},
      {"jitter 1 ms", 0.001, 1, 0, 0},
      {"jitter 2.5 ms", 0.0025, 1, 0, 0},
      {"jitter 5 ms", 0.005, 1, 0, 0},
      {"one 15 ms late", 0.002, 1, 20, 0.015},
      {"bursts of 2", 0.0005, 2, 0, 0},
      {"bursts of 4", 0.0005, 4, 0, 0},
  };
  const Tone kRun[] = {{400, 1.5}, {525, 1.5}, {600, 1.5}, {400, 1.5}, {540, 3}, {13000, 1}};
  for (const auto& c : kCases) {
    ToneSynth synth(kRate, kDelay, kSquareOnly);
    // The fixed seed gives each case the same draws on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-c.jitter, c.jitter);
    const double start = 0.05;
    double next_start = start;
    size_t next = 0;
    auto x = Blocks(0.8);
    for (size_t at = 0, block = 0; at < x.size(); at += kBlock, ++block) {
      // With bursts of 4, blocks 4 to 7 all come when block 4 is due, at about 21.3 ms, so block 7
      // is asked for three blocks early.
      const size_t due = block - block % c.burst;
      double now = static_cast<double>(due * kBlock) / kRate + jitter(random);
      if (block == c.late_block) now += c.late;
      // A tone is handed over only once the clock has reached its start, so it may already be a
      // little late, but its scheduled start stays the exact end of the one before.
      while (next < std::size(kRun) && next_start <= now) {
        synth.Schedule(kRun[next].hz, next_start, kRun[next].ticks * kTick);
        next_start += kRun[next].ticks * kTick;
        ++next;
      }
      synth.Render(std::span(x).subspan(at, kBlock), now);
    }
    const auto sounds = FindSounds(x, kHalfLevel, 64);
    ASSERT_EQ(sounds.size(), 1u) << "case " << c.name;
    // The whole run is 10 ticks, about 26374 samples. Only the length is checked, not the place in
    // the stream.
    EXPECT_NEAR(static_cast<double>(sounds[0].length()), (next_start - start) * kRate, kSampleSlack)
        << "case " << c.name;
  }
}

TEST(ToneSynthTest, LongStallJumpsToThePresent) {
  ToneSynth synth(kRate, kDelay, kSquareOnly);
  synth.Schedule(440, 0.01, 1.0);
  const double stall = 0.2;
  const size_t stall_block = 40;
  auto x = Blocks(1.0);
  for (size_t at = 0, block = 0; at < x.size(); at += kBlock, ++block) {
    // From block 40 on the clock stays 0.2 s ahead of the sample count, as after a pause in which
    // no callback came.
    const double now = static_cast<double>(at) / kRate + (block >= stall_block ? stall : 0.0);
    synth.Render(std::span(x).subspan(at, kBlock), now);
  }
  // The tone still ends where the timeline says, so the stream lost the stalled stretch.
  const auto sounds = FindSounds(x, kHalfLevel, 64);
  ASSERT_EQ(sounds.size(), 1u);
  // The end at 1.01 s comes 0.2 s sooner in the stream: 0.81 s and the latency make sample 39392.
  EXPECT_NEAR(static_cast<double>(sounds[0].end), IndexOf(synth, 1.01 - stall), kSampleSlack);
}

}  // namespace
}  // namespace quintaro
