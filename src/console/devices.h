// The small interfaces through which the console reaches real or headless devices.
#pragma once

#include <limits>

#include "console/narration.h"
#include "console/screen_types.h"
#include "console/type_ahead.h"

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

// The keyboard as a front end reads it, and the one place where the program sleeps. What the
// player types goes straight into the console's type-ahead queue, read promptly so that a flood
// is taken in and dropped there instead of held.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Types into `queue` whatever has arrived since the last call. Never blocks.
  virtual void Collect(TypeAhead& queue) = 0;
  // Sleeps in the kernel until the monotonic clock reaches `deadline` (kForever allowed), until
  // `queue` is asked to stop or, with WakeOnKey::kYes, until it holds a key (at once when it
  // already does). Keys typed meanwhile go into `queue` as they come.
  virtual void SleepUntil(double deadline, WakeOnKey wake, TypeAhead& queue) = 0;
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

}  // namespace quintaro
