// The waits both terminal front ends sleep in: one ppoll on the keyboard and the signal pipe, and
// the reading of everything the keyboard has ready.
#pragma once

#include <ctime>
#include <functional>

#include "console/devices.h"
#include "platform/terminal/key_decoder.h"

namespace quintaro::terminal {

// A wait's bound as ppoll takes it.
timespec PollTimeout(double seconds);

// What the front end does with what a wait brings besides keys.
struct WaitHandlers {
  std::function<void()> take_signals;            // signals are waiting in the pipe
  std::function<void(int signo)> end_by_signal;  // the terminal has gone away: SIGHUP
};

// Sleeps until input on `in_fd`, a signal, `until` (monotonic seconds, kForever allowed) or the
// decoder's deadline (a lone Esc told from a key sequence); then takes the signals, reads what
// is ready into `decoder` and lets the decoder's deadline pass. The keys are the decoder's.
void WaitAndRead(int in_fd, KeyDecoder& decoder, Clock& clock, double until,
                 const WaitHandlers& handlers);

// Reads everything that is ready on `in_fd`, a chunk at a time (up to a bound, so that an
// endless stream still lets the game run), into `decoder`: a paste or a flood is decoded (and
// what the queue cannot hold dropped) now rather than left in the terminal's buffer. False at
// the end of the input: the terminal has gone away.
bool ReadReady(int in_fd, KeyDecoder& decoder, double now);

}  // namespace quintaro::terminal
