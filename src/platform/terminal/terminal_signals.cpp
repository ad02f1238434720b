// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Signal handlers of the terminal front end: a self-pipe for the main loop, and an
// async-signal-safe restore for crashes.
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/terminal/terminal_output.h"

namespace quintaro::terminal_signals {
namespace {

// Resize, suspend and continue, and every signal whose default ends the process (the "Term"
// and "Core" actions of the kernel's list) and that may come from outside: each gives the
// terminal back before the process ends with it. SIGPOLL is SIGIO.
constexpr std::array kPipedSignals = {
    SIGWINCH, SIGTSTP, SIGCONT,   SIGTERM, SIGHUP,  SIGQUIT, SIGINT, SIGPIPE,   SIGUSR1,
    SIGUSR2,  SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPWR, SIGSTKFLT, SIGIO,
};
// Signals of a fault in the program itself: the state of the program cannot be trusted, so the
// terminal is given back from the handler with what was prepared in advance.
constexpr std::array kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

// The real-time signals, which end the process by default and carry no meaning here.
template <typename Action>
void ForEachRealTimeSignal(Action action) {
  for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo) action(signo);
}

int g_pipe[2] = {-1, -1};

// What the crash handler writes; filled before the handlers can run, read only by them.
char g_restore[512];
std::size_t g_restore_length = 0;
int g_tty_fd = -1;
int g_out_fd = -1;
termios g_modes{};
volatile sig_atomic_t g_crash_armed = 0;

alignas(16) char g_alt_stack[64 * 1024];

void OnPipedSignal(int signo) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signo);
  [[maybe_unused]] ssize_t n = write(g_pipe[1], &byte, 1);
  errno = saved;
}

double MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The restore as the front end writes its own: as long as the terminal takes it within the
// bound, over what it has not read after that. A description that would block is never waited
// on. Only async-signal-safe calls.
void WriteCrashRestore() {
  const int flags = fcntl(g_out_fd, F_GETFL);
  const bool nonblocking = flags >= 0 && (flags & O_NONBLOCK) != 0;
  const double deadline = MonotonicNow() + terminal::kRestoreWriteSeconds;
  std::size_t done = 0;
  while (nonblocking && done < g_restore_length) {
    const ssize_t n = write(g_out_fd, g_restore + done, g_restore_length - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    const double left = deadline - MonotonicNow();
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || errno != EAGAIN || left <= 0) break;
    pollfd out{g_out_fd, POLLOUT, 0};
    if (poll(&out, 1, static_cast<int>(left * 1000) + 1) < 0 && errno != EINTR) break;
  }
  if (done < g_restore_length) WriteOverUnread(g_out_fd, g_restore, g_restore_length);
}

void OnCrash(int signo) {
  if (g_crash_armed) {
    const int saved = errno;
    if (g_restore_length > 0) WriteCrashRestore();
    tcsetattr(g_tty_fd, TCSANOW, &g_modes);
    errno = saved;
  }
  // The handler was reset on entry and the signal is not blocked: this ends the process.
  raise(signo);
}

void SetHandler(int signo, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signo, &action, nullptr);
}

}  // namespace

void Install() {
  if (g_pipe[0] < 0) {
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
    stack_t stack{};
    stack.ss_sp = g_alt_stack;
    stack.ss_size = sizeof g_alt_stack;
    sigaltstack(&stack, nullptr);
  }
  for (int signo : kPipedSignals) SetHandler(signo, OnPipedSignal, SA_RESTART);
  ForEachRealTimeSignal([](int signo) { SetHandler(signo, OnPipedSignal, SA_RESTART); });
  for (int signo : kCrashSignals)
    SetHandler(signo, OnCrash, static_cast<int>(SA_RESETHAND | SA_NODEFER | SA_ONSTACK));
  // A parent may have left some of them blocked: they are answered all the same.
  sigset_t answered;
  sigemptyset(&answered);
  for (int signo : kPipedSignals) sigaddset(&answered, signo);
  ForEachRealTimeSignal([&answered](int signo) { sigaddset(&answered, signo); });
  for (int signo : kCrashSignals) sigaddset(&answered, signo);
  sigprocmask(SIG_UNBLOCK, &answered, nullptr);
}

void PrepareCrashRestore(int tty_fd, int out_fd, const termios& modes,
                         const std::string& restore_bytes) {
  g_crash_armed = 0;
  g_restore_length = std::min(restore_bytes.size(), sizeof g_restore);
  std::memcpy(g_restore, restore_bytes.data(), g_restore_length);
  g_tty_fd = tty_fd;
  g_out_fd = out_fd;
  g_modes = modes;
  g_crash_armed = 1;
}

void Uninstall() {
  g_crash_armed = 0;
  for (int signo : kPipedSignals) SetHandler(signo, SIG_DFL, 0);
  ForEachRealTimeSignal([](int signo) { SetHandler(signo, SIG_DFL, 0); });
  for (int signo : kCrashSignals) SetHandler(signo, SIG_DFL, 0);
}

bool WriteOverUnread(int fd, const char* bytes, std::size_t length) {
  tcflush(fd, TCOFLUSH);
  static constexpr char kCancel = '\x18';
  if (write(fd, &kCancel, 1) != 1) return false;
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = write(fd, bytes + done, length - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

int WakeFd() {
  return g_pipe[0];
}

std::vector<int> Take() {
  std::vector<int> signals;
  unsigned char buffer[64];
  ssize_t n;
  while ((n = read(g_pipe[0], buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < n; ++i) signals.push_back(buffer[i]);
  }
  return signals;
}

void PutBack(int signo) {
  OnPipedSignal(signo);
}

void RaiseDefault(int signo) {
  SetHandler(signo, SIG_DFL, 0);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signo);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signo);
  _exit(128 + signo);  // a signal whose default is to be ignored
}

void StopSelf() {
  SetHandler(SIGTSTP, SIG_DFL, 0);
  raise(SIGTSTP);
  SetHandler(SIGTSTP, OnPipedSignal, SA_RESTART);
}

}  // namespace quintaro::terminal_signals
