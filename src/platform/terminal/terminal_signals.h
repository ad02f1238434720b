// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The signals the terminal front end answers. Ordinary ones (resize, suspend, continue, the
// ending signals) only write their number into a pipe the main loop watches; crash signals give
// the terminal back with bytes prepared in advance and then take their usual course.
#pragma once

#include <termios.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quintaro::terminal_signals {

// Installs the handlers, before the terminal is taken over, so that no ending finds it half set.
void Install();
// Arms the crash handlers with what gives the terminal back: raw bytes written to `out_fd` (a
// description of the terminal that never blocks, where the front end has one) as the front end
// writes its restore, and the modes to set on `tty_fd`.
void PrepareCrashRestore(int tty_fd, int out_fd, const termios& modes,
                         const std::string& restore_bytes);
// Puts every handler back to the default.
void Uninstall();

// The last resort of a restore the terminal has not taken in time: discards what the terminal
// has not read, writes CAN (which ends a sequence left half written) and then `bytes`, never
// waiting. Async-signal-safe, so the crash handler uses it too. False if they did not all go.
bool WriteOverUnread(int fd, const char* bytes, std::size_t length);

// Readable when a signal is waiting to be taken.
int WakeFd();
// The signals that came since the last call, oldest first.
std::vector<int> Take();
// Puts a signal taken back, for the next Take.
void PutBack(int signo);

// Lets `signo` take its default course now (used after the terminal has been given back).
[[noreturn]] void RaiseDefault(int signo);
// Suspends the process as Ctrl-Z would, returning once it is continued.
void StopSelf();

}  // namespace quintaro::terminal_signals
