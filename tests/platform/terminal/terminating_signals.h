// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The signals whose default action ends a process, as the kernel acts on them: each is sent to a
// child of the test's own, so that no signal a game must answer can be left out of a list.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "modes_restored.h"
#include "pty_screen.h"

namespace quintaro {

struct TerminatingSignal {
  int signo;
  std::string name;
};

// Every signal but SIGKILL (which no program can answer) that ends a child left at its defaults.
inline std::vector<TerminatingSignal> TerminatingSignals() {
  std::vector<TerminatingSignal> found;
  for (int signo = 1; signo <= SIGRTMAX; ++signo) {
    if (signo == SIGKILL || signo == SIGSTOP) continue;
    const pid_t child = fork();
    if (child == 0) {
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      struct sigaction action {};
      action.sa_handler = SIG_DFL;
      sigaction(signo, &action, nullptr);
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, signo);
      sigprocmask(SIG_UNBLOCK, &set, nullptr);
      raise(signo);
      _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, WUNTRACED) != child) continue;
    if (WIFSTOPPED(status)) {  // a stop signal: its default ends nothing
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      continue;
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != signo) continue;
    const char* abbrev = sigabbrev_np(signo);
    found.push_back({signo, abbrev != nullptr ? std::string("SIG") + abbrev
                                              : "SIGRTMIN+" + std::to_string(signo - SIGRTMIN)});
  }
  return found;
}

// Each of them, sent to the program of `options` once `ready` says it waits: the program gives
// the terminal back and ends by that signal.
inline void ExpectEveryTerminatingSignalGivesTheTerminalBack(
    const PtyScreen::Options& options, const std::function<bool(PtyScreen&)>& ready) {
  const std::vector<TerminatingSignal> signals = TerminatingSignals();
  ASSERT_GE(signals.size(), 20u) << "the kernel's list came out short";
  // Every other run starts with all signals blocked, as a parent may leave them: the game
  // takes the signals it answers either way.
  bool blocked = false;
  for (const TerminatingSignal& sig : signals) {
    SCOPED_TRACE(sig.name + (blocked ? " (started with signals blocked)" : ""));
    PtyScreen::Options launch = options;
    launch.signals_blocked = blocked;
    blocked = !blocked;
    PtyScreen pty(launch);
    ASSERT_TRUE(ready(pty)) << "never waiting";
    kill(pty.pid(), sig.signo);
    EXPECT_EQ(pty.WaitExit(), 128 + sig.signo);
    ExpectModesRestored(pty);
  }
}

}  // namespace quintaro
