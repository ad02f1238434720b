// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Polling and waiting for keys, Ctrl-C, the tone timeline, pauses and the clock.
#include <gtest/gtest.h>

#include "console/program_end.h"
#include "headless/headless_host.h"
#include "support/printers.h"

namespace quintaro {
namespace {

// Each test drives a Console on the headless host and reads the effect of a call from the virtual
// clock, the shown grid or the tone log. Keys are scripted on the host and taken by PollKey or
// WaitAnyKey. Pause and PlayTone share one timeline: a pause moves the clock by its own length,
// while a tone first waits for the one before it and then returns as it starts. Ctrl-C leaves a
// read as a ProgramEnd exception.
TEST(Keys, PollReturnsAtOnceAndShowsTheGrid) {
  HeadlessConsole t;
  t.con.Locate(3, 3);
  t.con.PrintText("drawn");
  EXPECT_EQ(t.con.PollKey(), "");
  EXPECT_EQ(t.host.MonotonicSeconds(), 0.0);
  EXPECT_EQ(t.host.show_count(), 1);
  EXPECT_EQ(CellsText(t.host.shown(), 3, 3, 5), "drawn");
  EXPECT_FALSE(t.host.shown().cursor_shown);
}

TEST(Keys, KeysComeInOrderAsTyped) {
  HeadlessConsole t;
  t.host.PushChars("pP");
  t.host.PushKey(ScanKey(scan::kF1));
  EXPECT_EQ(t.con.PollKey(), "p");
  EXPECT_EQ(t.con.WaitAnyKey(), "P");
  // A function key arrives as two characters, code 0 and then ";". The length has to be given,
  // because a C string would end at the zero.
  EXPECT_EQ(t.con.PollKey(), KeyText("\0;", 2));
  EXPECT_EQ(t.con.PollKey(), "");
}

TEST(Keys, WaitAnyKeySleepsUntilTheKeyArrives) {
  HeadlessConsole t;
  t.host.PushKeyAt(2.5, "x");
  // At time 0 the key due at 2.5 has not arrived, so the poll comes back empty without moving the
  // clock.
  EXPECT_EQ(t.con.PollKey(), "");
  EXPECT_EQ(t.con.WaitAnyKey(), "x");
  EXPECT_EQ(t.host.MonotonicSeconds(), 2.5);
  EXPECT_THROW(t.con.WaitAnyKey(), KeysExhausted);
}

TEST(Keys, KeyPressedDuringAPauseIsReturnedByTheNextPoll) {
  HeadlessConsole t;
  t.host.PushKeyAt(0.1, "k");
  t.con.Pause(700);
  EXPECT_NEAR(t.host.MonotonicSeconds(), 0.25, 1e-9);
  EXPECT_EQ(t.con.PollKey(), "k");
}

TEST(Keys, CtrlCPrintsBreakAtThePrintPositionAndEnds) {
  using Read = KeyText (*)(Console&);
  struct {
    const char* name;
    Read read;
  } kCases[] = {
      {"WaitAnyKey", [](Console& con) { return con.WaitAnyKey(); }},
      {"PollKey", [](Console& con) { return con.PollKey(); }},
  };
  for (const auto& c : kCases) {
    HeadlessConsole t;
    t.con.SetColor(15, 4);
    t.con.Locate(10, 5);
    t.host.PushKey("\x03");
    // This stays -1 if the read returns without throwing, which the check of the status then
    // reports.
    int status = -1;
    try {
      c.read(t.con);
    } catch (const ProgramEnd& end) {
      status = end.status;
    }
    EXPECT_EQ(status, kExitBreak) << "case " << c.name;
    // The check reads the grid the host was shown, not the console's own, so the break text must
    // have reached the display before the program ended.
    EXPECT_EQ(CellsText(t.host.shown(), 10, 5, 7), "*Break*") << "case " << c.name;
    EXPECT_EQ(t.host.shown().at(10, 5), (Cell{'*', 15, 4, false})) << "case " << c.name;
  }
}

TEST(Pauses, LastTheirCountAndNeverWakeOnAKey) {
  struct {
    int count;
    double seconds;
  } kCases[] = {{700, 0.25}, {500, 0.25 * 5 / 7}, {100, 0.25 / 7}, {0, 0}, {-3, 0}};
  for (const auto& c : kCases) {
    HeadlessConsole t;
    // The key is there before the pause starts, so a sleep that could wake on keys would end at
    // time 0.
    t.host.PushKey("a");
    t.con.Pause(c.count);
    EXPECT_NEAR(t.host.MonotonicSeconds(), c.seconds, 1e-12) << "case " << c.count;
    EXPECT_EQ(t.con.PollKey(), "a") << "case " << c.count << ": the key waits for the next poll";
  }
  EXPECT_GT(500 * kPauseCountSeconds, kTickSeconds);
}

TEST(Tones, BackToBackTonesWaitForEachOtherWithoutGaps) {
  HeadlessConsole t;
  t.con.PlayTone(1750, 2);
  EXPECT_EQ(t.host.MonotonicSeconds(), 0.0) << "the first tone returns at once";
  t.con.PlayTone(790, 1);
  // The second call sleeps until the first tone ends and returns as its own begins, so the clock
  // stands at 2 ticks and not at 3.
  EXPECT_DOUBLE_EQ(t.host.MonotonicSeconds(), 2 * kTickSeconds);
  t.con.PlayTone(440, 0.075);
  const std::vector<ToneRecord> want = {
      {1750, 0, 2 * kTickSeconds},
      {790, 2 * kTickSeconds, kTickSeconds},
      {440, 3 * kTickSeconds, 0.075 * kTickSeconds},
  };
  ASSERT_EQ(t.host.tones().size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(t.host.tones()[i].hz, want[i].hz) << "tone " << i;
    EXPECT_DOUBLE_EQ(t.host.tones()[i].start, want[i].start) << "tone " << i;
    EXPECT_DOUBLE_EQ(t.host.tones()[i].seconds, want[i].seconds) << "tone " << i;
  }
}

TEST(Tones, APauseRunsWhileATonePlays) {
  struct {
    int pause;
    double second_start;
  } kCases[] = {
      {100, 4 * kTickSeconds},            // shorter than the tone: adds nothing
      {3000, 3000 * kPauseCountSeconds},  // longer: silence, then the tone at once
  };
  for (const auto& c : kCases) {
    HeadlessConsole t;
    t.con.PlayTone(500, 4);
    // The pause starts at time 0 together with the 4-tick tone, so the next tone starts at the
    // later of the two ends. A count of 3000 lasts about 1.07 seconds and outlasts the tone.
    t.con.Pause(c.pause);
    t.con.PlayTone(600, 1);
    ASSERT_EQ(t.host.tones().size(), 2u);
    EXPECT_DOUBLE_EQ(t.host.tones()[1].start, c.second_start) << "case " << c.pause;
  }
}

TEST(Tones, ZeroTickToneSoundsNothingButWaitsItsTurn) {
  HeadlessConsole t;
  t.con.PlayTone(900, 3);
  t.con.PlayTone(900, 0);
  EXPECT_DOUBLE_EQ(t.host.MonotonicSeconds(), 3 * kTickSeconds);
  t.con.PlayTone(900, 1);
  // The tone of zero ticks waited for the first one but left no record, and the next tone still
  // starts at 3 ticks.
  ASSERT_EQ(t.host.tones().size(), 2u);
  EXPECT_DOUBLE_EQ(t.host.tones()[1].start, 3 * kTickSeconds);
}

TEST(Clock, SecondsSinceMidnightInHundredths) {
  struct {
    double time_of_day, advance;
    float want;
  } kCases[] = {
      {0, 0, 0.0f},
      {12 * 3600.0, 0.256, 43200.25f},
      {3600.0 + 61.019, 0, 3661.01f},
      {86399.5, 0.75, 0.25f},  // past midnight the count starts again
  };
  for (const auto& c : kCases) {
    HeadlessConsole t(c.time_of_day);
    t.host.Advance(c.advance);
    // The hundredths are cut, not rounded: 3661.019 gives 3661.01, where rounding would give
    // 3661.02.
    EXPECT_FLOAT_EQ(t.con.ClockSeconds(), c.want) << "case " << c.time_of_day;
  }
}

}  // namespace
}  // namespace quintaro
