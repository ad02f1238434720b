// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one wait loop on the headless host's virtual clock: it redraws at every time the display
// names, ends at the deadline, a key (when it wakes on one) or a stop, and sleeps through keys
// otherwise; a display that cannot draw does not keep it busy.
#include "console/wait_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/shown_grid.h"
#include "headless/headless_host.h"

namespace quintaro {
namespace {

// A display whose picture blinks: it notes the virtual time of every frame it draws.
class BlinkingDisplay final : public Display {
 public:
  explicit BlinkingDisplay(Clock& clock) : clock_(clock) {}
  void Show(const Grid& grid) override {
    shown_.Take(grid);
    const double now = clock_.MonotonicSeconds();
    if (!shown_.NeedsDraw(now)) return;
    shown_.MarkDrawn(shown_.PhaseAt(now));
    frames.push_back(now);
  }
  double NextDraw(double now) const override { return shown_.NextFlip(now); }
  std::vector<double> frames;

 private:
  Clock& clock_;
  ShownGrid shown_{CursorBlink::kDrawn};
};

Grid BlinkingGrid() {
  Grid grid;
  grid.at(1, 1).blink = true;
  return grid;
}

TEST(WaitLoop, RedrawsAtEveryFlipUntilTheDeadline) {
  const double h = kBlinkHalfPeriodSeconds;
  HeadlessHost host;
  BlinkingDisplay display(host);
  TypeAhead queue;
  display.Show(BlinkingGrid());
  WaitShowing(BlinkingGrid(), 2.5 * h, WakeOnKey::kYes, display, host, host, queue);
  ASSERT_EQ(display.frames.size(), 3u);
  EXPECT_DOUBLE_EQ(display.frames[0], 0);
  EXPECT_DOUBLE_EQ(display.frames[1], h);
  EXPECT_DOUBLE_EQ(display.frames[2], 2 * h);
  EXPECT_DOUBLE_EQ(host.MonotonicSeconds(), 2.5 * h);
}

TEST(WaitLoop, EndsOnAKeyOrAStopAndSleepsThroughKeysItIgnores) {
  const double h = kBlinkHalfPeriodSeconds;
  struct {
    const char* name;
    KeyText key;
    WakeOnKey wake;
    double want_now;
    std::size_t want_frames;
  } cases[] = {
      {"a key wakes it between two flips", "k", WakeOnKey::kYes, 1.5 * h, 2},
      // The flip at the deadline itself is the game's next frame.
      {"a key it ignores waits in the queue", "k", WakeOnKey::kNo, 4 * h, 4},
      {"Ctrl-C ends it whatever it wakes on", "\x03", WakeOnKey::kNo, 1.5 * h, 2},
  };
  for (const auto& c : cases) {
    HeadlessHost host;
    BlinkingDisplay display(host);
    TypeAhead queue;
    host.PushKeyAt(1.5 * h, c.key);
    display.Show(BlinkingGrid());
    WaitShowing(BlinkingGrid(), 4 * h, c.wake, display, host, host, queue);
    EXPECT_DOUBLE_EQ(host.MonotonicSeconds(), c.want_now) << "case " << c.name;
    EXPECT_EQ(display.frames.size(), c.want_frames) << "case " << c.name;
    EXPECT_EQ(queue.stop() != Stop::kNone, c.key == "\x03") << "case " << c.name;
  }
}

// A display that asks to draw at once each time, as one that cannot reach its pixels does.
class StuckDisplay final : public Display {
 public:
  void Show(const Grid&) override { ++shows; }
  double NextDraw(double now) const override { return now; }
  int shows = 0;
};

TEST(WaitLoop, ADisplayThatCannotDrawIsAskedAgainOnlyAfterInput) {
  HeadlessHost host;
  StuckDisplay display;
  TypeAhead queue;
  host.PushKeyAt(1, "a");
  WaitShowing(Grid{}, 3, WakeOnKey::kNo, display, host, host, queue);
  EXPECT_DOUBLE_EQ(host.MonotonicSeconds(), 3);
  EXPECT_EQ(display.shows, 2) << "at once, and after the key";
  EXPECT_EQ(queue.Take(), "a");
}

}  // namespace
}  // namespace quintaro
