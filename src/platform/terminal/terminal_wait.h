// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The waits both terminal front ends sleep in: one ppoll on the keyboard and the signal pipe, and
// the reading of everything the keyboard has ready.
#pragma once

#include <ctime>

#include "console/devices.h"
#include "platform/terminal/key_decoder.h"

namespace quintaro::terminal {

// A wait's bound as ppoll takes it.
timespec PollTimeout(double seconds);

// What a wait saw besides keys.
struct WaitSaw {
  bool signals = false;      // signals are waiting in the pipe
  bool input_ended = false;  // the terminal has gone away, nothing left to read
};

// Sleeps until input on `in_fd`, a signal, `until` (monotonic seconds, kForever allowed) or the
// decoder's deadline (a lone Esc told from a key sequence); then reads what is ready into
// `decoder` and lets the decoder's deadline pass. The keys are the decoder's.
WaitSaw WaitAndRead(int in_fd, KeyDecoder& decoder, Clock& clock, double until);

// Reads everything that is ready on `in_fd`, a chunk at a time (up to a bound, so that an
// endless stream still lets the game run), into `decoder`: a paste or a flood is decoded (and
// what the queue cannot hold dropped) now rather than left in the terminal's buffer. False at
// the end of the input: the terminal has gone away.
bool ReadReady(int in_fd, KeyDecoder& decoder, double now);

}  // namespace quintaro::terminal
