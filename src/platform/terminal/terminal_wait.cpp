// The terminal front ends' wait for input or a signal, and their reading of the keyboard.
#include "platform/terminal/terminal_wait.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>

#include "platform/terminal/terminal_signals.h"

namespace quintaro::terminal {
namespace {

constexpr std::size_t kReadChunk = 4096;
constexpr int kChunksPerRead = 64;

// What a wait for input came back with (nothing: the time was up).
struct Woken {
  bool signals = false;  // a signal is waiting in the pipe
  bool input = false;    // the keyboard has bytes to read
  bool hung_up = false;  // the terminal has gone away, nothing left to read
};

}  // namespace

timespec PollTimeout(double seconds) {
  timespec timeout{};
  timeout.tv_sec = static_cast<time_t>(seconds);
  timeout.tv_nsec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e9);
  return timeout;
}

void WaitAndRead(int in_fd, KeyDecoder& decoder, Clock& clock, double until,
                 const WaitHandlers& handlers) {
  const double wake = std::min(until, decoder.Deadline());
  const double now = clock.MonotonicSeconds();
  timespec timeout{};
  timespec* timeout_ptr = nullptr;
  if (wake != kForever) {
    timeout = PollTimeout(std::max(0.0, wake - now));
    timeout_ptr = &timeout;
  }
  pollfd fds[2] = {{in_fd, POLLIN, 0}, {terminal_signals::WakeFd(), POLLIN, 0}};
  Woken woken;
  if (ppoll(fds, 2, timeout_ptr, nullptr) > 0) {
    woken.signals = (fds[1].revents & POLLIN) != 0;
    woken.input = (fds[0].revents & POLLIN) != 0;
    woken.hung_up = !woken.input && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  }
  const double then = clock.MonotonicSeconds();
  if (woken.signals) handlers.take_signals();
  if (woken.input && !ReadReady(in_fd, decoder, then)) handlers.end_by_signal(SIGHUP);
  if (woken.hung_up) handlers.end_by_signal(SIGHUP);
  decoder.Expire(then);
}

bool ReadReady(int in_fd, KeyDecoder& decoder, double now) {
  unsigned char buffer[kReadChunk];
  for (int chunk = 0; chunk < kChunksPerRead; ++chunk) {
    const ssize_t n = read(in_fd, buffer, sizeof buffer);
    if (n == 0) return false;
    if (n < 0) return true;
    for (ssize_t i = 0; i < n; ++i) decoder.Feed(buffer[i], now);
    if (static_cast<std::size_t>(n) < sizeof buffer) return true;
    pollfd more{in_fd, POLLIN, 0};
    if (poll(&more, 1, 0) <= 0 || (more.revents & POLLIN) == 0) return true;
  }
  return true;
}

}  // namespace quintaro::terminal
