// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The type-ahead queue: its capacity, a flood dropped instead of held, and Ctrl-C never waiting
// behind the keys typed before it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/program_end.h"
#include "headless/headless_host.h"
#include "support/printers.h"

namespace quintaro {
namespace {

// Tests the queue both by itself, as a TypeAhead, and through a HeadlessConsole whose host types
// keys at set virtual times. Where a console is used, the input is scripted on the host first,
// since the console takes it in while it polls, waits or reads a line. The virtual clock lets a
// test state exactly when a step ended. A stop leaves a console call as a ProgramEnd exception,
// which EndStatus turns into a status to compare.
constexpr int kBeepHz = 800;

// Runs `step` and returns the status it ended the program with, or -1 when it returned.
int EndStatus(const std::function<void()>& step) {
  // Only ProgramEnd is caught, so any other exception leaves the helper and fails the test instead
  // of passing for a status.
  try {
    step();
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return -1;
}

TEST(TypeAhead, HoldsFifteenKeysAndDropsWhatIsTypedWhileFull) {
  HeadlessConsole t;
  t.host.TypeBurstAt(0, "abcdefghijklmnopqrst");
  std::string taken;
  // An empty key means nothing is queued. Of the twenty letters a to t, the first fifteen, a to o,
  // come out and p to t are gone.
  for (KeyText key = t.con.PollKey(); !key.empty(); key = t.con.PollKey()) taken += key;
  EXPECT_EQ(taken, "abcdefghijklmno");
  EXPECT_EQ(taken.size(), TypeAhead::kCapacity);
  EXPECT_EQ(t.host.keys_left(), 0u) << "the rest was typed and dropped, not held";

  t.host.TypeBurstAt(1, "uv");  // room again once the queue has been taken
  EXPECT_EQ(t.con.WaitAnyKey(), "u");
  EXPECT_EQ(t.con.WaitAnyKey(), "v");
}

TEST(TypeAhead, TheFirstReasonToStopStandsAndCtrlCIsNeverQueued) {
  struct {
    const char* name;
    std::function<void(TypeAhead&)> first;
    Stop want;
  } kCases[] = {
      {"Ctrl-C, then the display lost", [](TypeAhead& q) { q.Type("\x03"); }, Stop::kBreak},
      {"the display lost, then Ctrl-C", [](TypeAhead& q) { q.RequestStop(Stop::kDisplayLost); },
       Stop::kDisplayLost},
  };
  for (const auto& c : kCases) {
    TypeAhead queue;
    queue.Type("a");
    c.first(queue);
    // Both reasons follow whichever came first, so one is a repeat and the other a rival; neither
    // may replace it.
    queue.Type("\x03");
    queue.RequestStop(Stop::kDisplayLost);
    EXPECT_EQ(queue.stop(), c.want) << "case " << c.name;
    EXPECT_EQ(queue.size(), 1u) << "case " << c.name << ": only the key, never Ctrl-C";
  }
}

TEST(TypeAhead, AFullEntryLineBeepsAtMostAQueueFullBeforeALaterKeyIsTaken) {
  HeadlessConsole t;
  t.host.PushChars(std::string(255, '7'));  // the entry's limit
  t.host.TypeBurstAt(0, std::string(1000, '7'));
  constexpr double kLater = 30;
  // Escape has to empty the full line, because the entry that comes back is 10 with no sevens
  // before it.
  t.host.PushKeyAt(kLater, "\x1b");
  t.host.PushChars("10\r");
  EXPECT_EQ(t.con.ReadEntryLine("$ "), "10");
  int beeps = 0;
  for (const ToneRecord& tone : t.host.tones()) {
    EXPECT_LT(tone.start, kLater) << "a beep after the later key was typed";
    beeps += tone.hz == kBeepHz;
  }
  EXPECT_GE(beeps, 1);
  // The bound is what the queue can hold, 15, and not the 1000 keys of the flood.
  EXPECT_LE(beeps, static_cast<int>(TypeAhead::kCapacity));
  EXPECT_NEAR(t.host.MonotonicSeconds(), kLater, 1e-9) << "the later key is taken when typed";
}

TEST(TypeAhead, CtrlCBehindQueuedKeysEndsTheGameBeforeAnyIsTaken) {
  struct {
    const char* name;
    std::function<void(Console&)> step;
    double ctrl_c_at;  // when the burst ending in Ctrl-C is typed
  } kCases[] = {
      {"a wait for a key", [](Console& con) { con.WaitAnyKey(); }, 0},
      {"a poll", [](Console& con) { con.PollKey(); }, 0},
      {"the entry line", [](Console& con) { con.ReadEntryLine("$ "); }, 0},
      {"a pause wakes for it", [](Console& con) { con.Pause(700); }, 0.1},
      {"a tone's wait wakes for it",
       [](Console& con) {
         // The second tone has to wait for the first, so the Ctrl-C at 0.3 falls inside that wait.
         con.PlayTone(440, 18.2);  // a second
         con.PlayTone(440, 1);
       },
       0.3},
  };
  for (const auto& c : kCases) {
    HeadlessConsole t;
    // Taken strictly in order, x would be handed over before the Ctrl-C behind it was seen.
    t.host.TypeBurstAt(c.ctrl_c_at, "xyz\x03");
    t.host.PushChars("qq");
    EXPECT_EQ(EndStatus([&] { c.step(t.con); }), kExitBreak) << "case " << c.name;
    EXPECT_NEAR(t.host.MonotonicSeconds(), c.ctrl_c_at, 1e-9) << "case " << c.name;
    const Text row = RowText(t.host.shown(), 1);
    EXPECT_NE(row.find("*Break*"), Text::npos) << "case " << c.name;
    EXPECT_EQ(row.find_first_of("xyzq"), Text::npos)
        << "case " << c.name << ": a queued key reached the screen: " << row;
  }
}

}  // namespace
}  // namespace quintaro
