// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The headless device set: the virtual clock, scripted keys and when they arrive, the tone log.
#include "headless/headless_host.h"

#include <gtest/gtest.h>

#include "console/wait_loop.h"
#include "support/printers.h"

namespace quintaro {
namespace {

// These tests run one HeadlessHost either directly, through WaitShowing and Collect with a
// TypeAhead queue, or under a HeadlessConsole that draws and waits on it. Time passes only when a
// wait sleeps or a test calls Advance, so the results can be compared exactly. A scripted key
// moves from the host into the queue once its time has come. When the script can no longer end a
// wait, KeysExhausted ends the session instead of a hang.
TEST(HeadlessHost, SleepsAdvanceTheVirtualClock) {
  struct {
    const char* name;
    double key_at;  // < 0: no key scripted
    double deadline;
    WakeOnKey wake;
    double want_now;
    bool want_key;  // the key is there to poll afterwards
  } kCases[] = {
      {"a waiting key ends the sleep at once", 0, 5, WakeOnKey::kYes, 0, true},
      {"a key before the deadline wakes at its time", 2, 5, WakeOnKey::kYes, 2, true},
      {"a key after the deadline waits for it no longer", 7, 5, WakeOnKey::kYes, 5, false},
      {"no key: to the deadline", -1, 5, WakeOnKey::kYes, 5, false},
      {"keys stay queued in a sleep that ignores them", 2, 5, WakeOnKey::kNo, 5, true},
      {"a key ends a sleep without end", 3, kForever, WakeOnKey::kYes, 3, true},
      {"a deadline already past", -1, -1, WakeOnKey::kNo, 0, false},
  };
  for (const auto& c : kCases) {
    HeadlessHost host;
    TypeAhead queue;
    if (c.key_at >= 0) host.PushKeyAt(c.key_at, "k");
    // The one host fills three device parameters. With a key at 2 and a deadline of 5, kYes stops
    // the clock at 2, while kNo runs on to 5 and still leaves the key in the queue.
    WaitShowing(Grid{}, c.deadline, c.wake, host, host, host, queue);
    EXPECT_EQ(host.MonotonicSeconds(), c.want_now) << "case " << c.name;
    EXPECT_EQ(queue.Take(), c.want_key ? "k" : "") << "case " << c.name;
  }
}

TEST(HeadlessHost, SleepingForEverWithNoKeyLeftStopsTheSession) {
  HeadlessHost host;
  TypeAhead queue;
  EXPECT_THROW(WaitShowing(Grid{}, kForever, WakeOnKey::kYes, host, host, host, queue),
               KeysExhausted);
  host.PushKey("a");
  // The waiting "a" does not help here: a sleep that ignores keys and has no deadline could never
  // end.
  EXPECT_THROW(WaitShowing(Grid{}, kForever, WakeOnKey::kNo, host, host, host, queue),
               KeysExhausted);
}

TEST(HeadlessHost, ScriptedKeysArriveInOrder) {
  HeadlessHost host;
  host.PushKeyAt(4, "late");
  host.PushKey("after");  // behind the late key, so it arrives with it
  host.PushKeyAt(1, "earlier");
  TypeAhead queue;
  const auto next = [&] {
    host.Collect(queue);
    return queue.Take();
  };
  // "after" has no time of its own, yet it is held back too, because the script is strictly first
  // in, first out.
  EXPECT_EQ(next(), "");
  host.Advance(4);
  EXPECT_EQ(next(), "late");
  EXPECT_EQ(next(), "after");
  // Its time of 1 does not let this key overtake the two pushed before it.
  EXPECT_EQ(next(), "earlier");
  EXPECT_EQ(host.keys_left(), 0u);
}

TEST(HeadlessHost, EndlessPollingWithNoKeyLeftStopsTheSession) {
  HeadlessHost host;
  host.set_empty_poll_limit(3);
  TypeAhead queue;
  for (int i = 0; i < 3; ++i) host.Collect(queue);
  EXPECT_TRUE(queue.empty());
  // The limit of 3 allows three empty polls, and the fourth throws.
  EXPECT_THROW(host.Collect(queue), KeysExhausted);
}

TEST(HeadlessHost, TimeOfDayWrapsAtMidnight) {
  HeadlessHost host(86000);
  host.Advance(300);
  EXPECT_DOUBLE_EQ(host.TimeOfDaySeconds(), 86300);
  // 86300 + 200 is 86500, which is 100 past the 86400 seconds of a day.
  host.Advance(200);
  EXPECT_DOUBLE_EQ(host.TimeOfDaySeconds(), 100);
}

TEST(HeadlessHost, EveryWaitShowsEverythingDrawnBeforeIt) {
  using Wait = void (*)(Console&);
  struct {
    const char* name;
    Wait wait;
  } kCases[] = {
      {"poll", [](Console& con) { con.PollKey(); }},
      {"wait for a key", [](Console& con) { con.WaitAnyKey(); }},
      {"pause", [](Console& con) { con.Pause(700); }},
      {"tone", [](Console& con) { con.PlayTone(440, 1); }},
  };
  for (const auto& c : kCases) {
    HeadlessConsole t;
    // WaitAnyKey needs a key to return, since with an empty script it would throw.
    t.host.PushKey("x");
    t.con.Locate(9, 9);
    t.con.PrintText("seen");
    c.wait(t.con);
    EXPECT_EQ(t.host.show_count(), 1) << "case " << c.name;
    EXPECT_EQ(t.host.shown(), t.con.grid()) << "case " << c.name;
    EXPECT_EQ(CellsText(t.host.shown(), 9, 9, 4), "seen") << "case " << c.name;
  }
}

}  // namespace
}  // namespace quintaro
