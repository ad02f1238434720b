// The signals whose default action ends a process, as the kernel acts on them: each is sent to a
// child of the test's own, so that no signal a game must answer can be left out of a list.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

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

}  // namespace quintaro
