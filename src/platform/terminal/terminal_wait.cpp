// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal front ends' wait for input or a signal, and their reading of the keyboard.
#include "platform/terminal/terminal_wait.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>

#include "platform/terminal/terminal_signals.h"

namespace quintaro::terminal {
namespace {

// Puts the thread to sleep until a key, a signal or a time limit, then hands the waiting bytes to
// the decoder. WaitAndRead sleeps in ppoll and calls ReadReady only when the keyboard is readable.
// The signal pipe is only reported, so its bytes stay there for the caller to take.
constexpr std::size_t kReadChunk = 4096;
constexpr int kChunksPerRead = 64;

}  // namespace

timespec PollTimeout(double seconds) {
  timespec timeout{};
  timeout.tv_sec = static_cast<time_t>(seconds);
  // The cast above drops the fraction, which becomes nanoseconds here: 1.25 gives 1 s and
  // 250000000 ns. Negative seconds would give a negative field, so WaitAndRead clamps at zero.
  timeout.tv_nsec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e9);
  return timeout;
}

WaitSaw WaitAndRead(int in_fd, KeyDecoder& decoder, Clock& clock, double until) {
  const double wake = std::min(until, decoder.Deadline());
  const double now = clock.MonotonicSeconds();
  timespec timeout{};
  timespec* timeout_ptr = nullptr;
  // With no bound at all the pointer stays null, and ppoll then sleeps indefinitely.
  if (wake != kForever) {
    timeout = PollTimeout(std::max(0.0, wake - now));
    timeout_ptr = &timeout;
  }
  pollfd fds[2] = {{in_fd, POLLIN, 0}, {terminal_signals::WakeFd(), POLLIN, 0}};
  WaitSaw saw;
  bool input = false;
  if (ppoll(fds, 2, timeout_ptr, nullptr) > 0) {
    saw.signals = (fds[1].revents & POLLIN) != 0;
    input = (fds[0].revents & POLLIN) != 0;
    // A hangup can arrive together with unread bytes, so it counts as the end only once nothing is
    // readable.
    saw.input_ended = !input && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  }
  const double then = clock.MonotonicSeconds();
  if (input && !ReadReady(in_fd, decoder, then)) saw.input_ended = true;
  // Expiring after the read lets bytes that have just arrived reach the decoder before its
  // deadline is applied.
  decoder.Expire(then);
  return saw;
}

bool ReadReady(int in_fd, KeyDecoder& decoder, double now) {
  unsigned char buffer[kReadChunk];
  for (int chunk = 0; chunk < kChunksPerRead; ++chunk) {
    const ssize_t n = read(in_fd, buffer, sizeof buffer);
    if (n == 0) return false;
    if (n < 0) return true;
    for (ssize_t i = 0; i < n; ++i) decoder.Feed(buffer[i], now);
    if (static_cast<std::size_t>(n) < sizeof buffer) return true;
    // A full chunk may have emptied the input exactly, and another read could then block, so a
    // zero-timeout poll asks first.
    pollfd more{in_fd, POLLIN, 0};
    if (poll(&more, 1, 0) <= 0 || (more.revents & POLLIN) == 0) return true;
  }
  return true;
}

}  // namespace quintaro::terminal
