// The small interfaces through which the console reaches real or headless devices.
#pragma once

#include <limits>

#include "console/screen_types.h"

namespace quintaro {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Shows the grid. The console calls it before every wait, pause, tone and poll, so everything
// drawn in between reaches the player in one update.
class Display {
 public:
  virtual ~Display() = default;
  virtual void Show(const Grid& grid) = 0;
};

// Whether a sleep ends early when a key is waiting in the queue.
enum class WakeOnKey { kNo, kYes };

// The keyboard's type-ahead queue, and the one place where the program sleeps.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next queued key text, or the empty text at once when none is waiting. Never blocks.
  virtual KeyText Poll() = 0;
  // Sleeps in the kernel until the monotonic clock reaches `deadline` (kForever allowed) or,
  // with WakeOnKey::kYes, until a key is queued (at once when one already is). Keys typed
  // meanwhile are queued in order.
  virtual void SleepUntil(double deadline, WakeOnKey wake) = 0;
};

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
};

}  // namespace quintaro
