// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The small interfaces through which the console reaches real or headless devices.
#pragma once

#include <limits>

#include "console/narration.h"
#include "console/screen_types.h"
#include "console/type_ahead.h"

namespace quintaro {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Shows the grid. The console calls it before every wait, pause, tone and poll, and again at
// every time the display names in NextDraw, so everything drawn in between reaches the player in
// one update and a blinking picture flips while the game waits.
class Display {
 public:
  virtual ~Display() = default;
  // Draws what changed since the last call: in the grid, or in its blink phase by now.
  virtual void Show(const Grid& grid) = 0;
  // When, after `now` (monotonic seconds), the last grid shown next looks different by itself
  // (a blink or cursor flip); kForever when it never does.
  virtual double NextDraw(double /*now*/) const { return kForever; }
};

// Whether a sleep ends early when a key is waiting in the queue.
enum class WakeOnKey { kNo, kYes };

// The keyboard as a front end reads it. What the player types goes straight into the console's
// type-ahead queue, read promptly so that a flood is taken in and dropped there instead of held.
// The console's one wait loop (WaitShowing, console/wait_loop.h) sleeps through WaitForInput.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Types into `queue` whatever has arrived since the last call, without waiting for more. A
  // front end may hold the game here while it cannot show the screen (a terminal too small).
  virtual void Collect(TypeAhead& queue) = 0;
  // Sleeps in the kernel until input comes or the monotonic clock reaches `until` (kForever
  // allowed), and types into `queue` what came. It may return sooner (the caller looks again);
  // `wake` says whether a key typed ends the caller's wait, so a source may sleep on through
  // one it takes in.
  virtual void WaitForInput(double until, WakeOnKey wake, TypeAhead& queue) = 0;
};

// How long a sink keeps its sound device open (or running) after the end of the last tone, so
// that the tones of one moment of the game share one opening.
inline constexpr double kToneDeviceGraceSeconds = 1.5;

// The speaker: tones laid on one timeline of the monotonic clock, which the sink renders.
class ToneSink {
 public:
  virtual ~ToneSink() = default;
  // A square tone of `hz` sounding from `start` for `seconds` (both monotonic clock seconds).
  // Tones arrive in timeline order and never overlap.
  virtual void Play(int hz, double start, double seconds) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double MonotonicSeconds() = 0;  // never goes back
  virtual double TimeOfDaySeconds() = 0;  // seconds since local midnight, with fractions
};

struct Devices {
  Display& display;
  KeySource& keys;
  ToneSink& tones;
  Clock& clock;
  // The game in words (console/narration.h), for a front end that says it; none by default.
  Narration* narration = nullptr;
};

// A front end taken over for the game (a terminal, a window): the grid's display and the
// keyboard, given back when it goes.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;  // gives the terminal or window back
  virtual Display& display() = 0;
  virtual KeySource& keys() = 0;
  // Where the game's narration goes, for a front end in words.
  virtual Narration* narration() { return nullptr; }
  // Shows the game's last grid, at once, before the front end is given back.
  virtual void ShowLast(const Grid& grid) = 0;
  // Gives the terminal or window back before the program writes its last words. True when the
  // last grid stays in sight afterwards (a terminal without an alternate screen).
  virtual bool Restore() = 0;
};

}  // namespace quintaro
