// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Starting the programs the test harnesses run (the game, Xvfb, a sound server, its tools) and
// seeing them end: one way to set up a child's streams and environment, start it and reap it.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace quintaro::test {

// What a child's standard stream is: one of these, or a descriptor of the parent's to take.
inline constexpr int kInheritStream = -1;  // as the parent left it
inline constexpr int kNullStream = -2;     // /dev/null
inline constexpr int kClosedStream = -3;   // closed

struct ChildLaunch {
  std::vector<std::string> argv = {};  // argv[0] a path, or a name looked up in PATH
  // Set in the child's environment on top of the parent's; an empty value removes the variable.
  std::vector<std::pair<std::string, std::string>> env = {};
  int stdin_fd = kNullStream;
  int stdout_fd = kNullStream;
  int stderr_fd = kNullStream;
  bool new_session = false;       // no controlling terminal at all
  bool ends_with_parent = false;  // SIGTERM when the test or benchmark dies on the way
};

// In a child already forked (by fork or forkpty): sets up `launch` and runs its program; exits
// with 127 when it cannot.
[[noreturn]] void ExecChild(const ChildLaunch& launch);

// Forks and runs `launch`; the child's pid, or -1.
pid_t SpawnChild(const ChildLaunch& launch);

// The exit status of a wait (as waitpid gives it): the exit code, or 128 + the signal.
int ExitStatusOf(int wait_status);

// Waits up to `seconds` (for ever when negative) for the child to end and reaps it: its exit
// status, or -1 while it is still running.
int WaitChild(pid_t pid, double seconds = -1);

// Asks the child to end (SIGTERM), and kills it when it has not after `grace` seconds.
void StopChild(pid_t pid, double grace = 2);

// Everything readable from `fd` until its end.
std::string ReadAll(int fd);

// What a shell command prints on its standard output (empty when it cannot run).
std::string ShellOutput(const std::string& command);

}  // namespace quintaro::test
