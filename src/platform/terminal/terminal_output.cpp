// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Writing to the terminal through a non-blocking description of its own, waiting in ppoll.
#include "platform/terminal/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_wait.h"

namespace quintaro::terminal {
namespace {

// A description of `fd`'s terminal (or pipe) of the game's own, opened afresh rather than
// duplicated, so that its O_NONBLOCK never reaches the shell sharing it; -1 if it cannot be had.
// A regular file never stalls, and opened afresh it would be written from its start.
int OpenOwn(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || S_ISREG(status.st_mode)) return -1;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  return open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
}

bool EndsTheGame(int signo) {
  return signo != SIGWINCH && signo != SIGTSTP && signo != SIGCONT;
}

}  // namespace

TerminalOutput::TerminalOutput(Clock& clock, int out_fd, int in_fd, KeyDecoder& decoder)
    : clock_(clock), out_fd_(out_fd), in_fd_(in_fd), decoder_(decoder), own_fd_(OpenOwn(out_fd)) {}

TerminalOutput::~TerminalOutput() {
  Close();
}

void TerminalOutput::Close() {
  if (own_fd_ >= 0) close(own_fd_);
  own_fd_ = -1;
}

void TerminalOutput::GivingBack(double seconds) {
  giving_back_ = true;
  deadline_ = clock_.MonotonicSeconds() + seconds;
}

bool TerminalOutput::Write(std::string_view bytes) {
  const int fd = this->fd();
  const std::string_view whole = bytes;
  cut_short_ = true;
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN && WaitUntilWritable(fd)) continue;
    cut_short_ =
        !(giving_back_ && terminal_signals::WriteOverUnread(fd, whole.data(), whole.size()));
    return !cut_short_;
  }
  cut_short_ = false;
  return true;
}

// False when the bytes are to be given up. Once the game is ending (Ctrl-C typed, an ending
// signal come) its bytes are not waited for; the restore's wait only for their bound.
bool TerminalOutput::WaitUntilWritable(int fd) {
  std::vector<int> kept;
  bool writable = false;
  while (true) {
    const double now = clock_.MonotonicSeconds();
    if (break_typed_ || (giving_back_ ? now >= deadline_ : ending_signal_ != 0)) break;
    timespec timeout = PollTimeout(giving_back_ ? deadline_ - now : 0);
    const short game_events = giving_back_ ? short{0} : short{POLLIN};
    pollfd fds[3] = {
        {fd, POLLOUT, 0}, {terminal_signals::WakeFd(), game_events, 0}, {in_fd_, game_events, 0}};
    if (ppoll(fds, 3, giving_back_ ? &timeout : nullptr, nullptr) < 0 && errno != EINTR) break;
    if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) break;
    if ((fds[1].revents & POLLIN) != 0) {
      for (int signo : terminal_signals::Take()) {
        if (EndsTheGame(signo) && ending_signal_ == 0) ending_signal_ = signo;
        if (!EndsTheGame(signo)) kept.push_back(signo);
      }
    }
    if ((fds[2].revents & POLLIN) != 0) {
      if (!ReadReady(in_fd_, decoder_, clock_.MonotonicSeconds()) && ending_signal_ == 0)
        ending_signal_ = SIGHUP;
      break_typed_ = decoder_.HasKey(KeyText(1, '\x03'));
    }
    if ((fds[0].revents & POLLOUT) != 0) {
      writable = true;
      break;
    }
  }
  for (int signo : kept) terminal_signals::PutBack(signo);
  return writable;
}

}  // namespace quintaro::terminal
