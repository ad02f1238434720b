// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal's output as both terminal front ends write it: never blocking in the kernel, so a
// terminal that stops reading (a stuck terminal, a suspended ssh) cannot hold off an ending
// signal or Ctrl-C.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/devices.h"
#include "platform/terminal/key_decoder.h"

namespace quintaro::terminal {

// How long the restore's bytes may wait for a terminal that does not read them.
inline constexpr double kRestoreWriteSeconds = 0.25;

class TerminalOutput {
 public:
  // Writes what is meant for `out_fd` through a description of the terminal of its own, opened
  // with O_NONBLOCK (never the shell's, which shares `out_fd`); a regular file, or a terminal
  // that cannot be opened afresh, is written directly. `in_fd` is the keyboard, read into
  // `decoder` (which outlives the output) while a write waits, where a Ctrl-C typed is looked
  // for.
  TerminalOutput(Clock& clock, int out_fd, int in_fd, KeyDecoder& decoder);
  ~TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;

  // Writes all of `bytes`; while the terminal takes no more, waits in one ppoll beside the
  // keyboard and the signal pipe. Resize, suspend and continue signals that come meanwhile are
  // put back for the front end's loop; a signal that ends the game is kept as ending_signal().
  // False when bytes were dropped: once Ctrl-C or an ending signal has come. While giving back,
  // the bytes the terminal does not take by the bound set by GivingBack (or at once, after a
  // Ctrl-C) are written whole over what it has not read, after a CAN, so that it finds them
  // when it reads again, the last thing it reads.
  bool Write(std::string_view bytes);
  // A signal that ends the game, seen while a write waited (SIGHUP when the keyboard's input
  // ended), or 0: the front end's next wait ends the game by it.
  int ending_signal() const { return ending_signal_; }
  // The front end gives the terminal back: from now on a write waits for the terminal alone
  // (the keyboard and the signals are no longer the game's), and `seconds` at the most.
  void GivingBack(double seconds);
  // Closes the description of its own; what is written later goes to `out_fd` directly.
  void Close();
  // The description writes go to: the one of its own while it is open.
  int fd() const { return own_fd_ >= 0 ? own_fd_ : out_fd_; }
  // Whether the last write stopped short: it was dropped, or it is waiting for the terminal
  // while the game ends.
  bool cut_short() const { return cut_short_; }

 private:
  bool WaitUntilWritable(int fd);

  Clock& clock_;
  int out_fd_;
  int in_fd_;
  KeyDecoder& decoder_;
  int own_fd_ = -1;
  bool giving_back_ = false;
  double deadline_ = 0;       // when a write of the giving back stops waiting
  bool break_typed_ = false;  // Ctrl-C came while the terminal was not reading
  int ending_signal_ = 0;
  bool cut_short_ = false;
};

}  // namespace quintaro::terminal
