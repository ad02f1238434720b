// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Starting and stopping the test's own PulseAudio server, and recording its monitor with parec.
#include "pulse_server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "child_process/child_process.h"
#include "platform/system_clock.h"

namespace quintaro {
namespace {

double Now() {
  return SystemClock().MonotonicSeconds();
}

using Env = std::vector<std::pair<std::string, std::string>>;

// Runs `argv` with `env` added, its output to `log` (or nowhere); returns its pid. A test or
// benchmark that dies on the way takes its server and recorder with it.
pid_t Spawn(const std::vector<std::string>& argv, const Env& env, const std::string& log) {
  // One descriptor serves both output streams of the child. O_APPEND makes each write land at the
  // end of the log, so the two streams do not overwrite each other.
  const int log_fd = log.empty()
                         ? test::kNullStream
                         : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  const pid_t pid = test::SpawnChild({.argv = argv,
                                      .env = env,
                                      .stdout_fd = log_fd,
                                      .stderr_fd = log_fd,
                                      .ends_with_parent = true});
  // The parent's own copy is done with once the child has been spawned; the test skips values that
  // are not descriptors, such as the result of a failed open.
  if (log_fd >= 0) close(log_fd);
  return pid;
}

int Run(const std::vector<std::string>& argv, const Env& env) {
  return test::WaitChild(Spawn(argv, env, ""));
}

}  // namespace

// Every early return leaves ok_ false. What has been set by then, folder_ and pid_, is what the
// destructor works from.
PulseServer::PulseServer(int rate) : rate_(rate) {
  std::string name = (std::filesystem::temp_directory_path() / "quintaro-pulse-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place. folder_ is set only after it succeeds, so
  // the destructor removes nothing but a folder made here.
  if (mkdtemp(name.data()) == nullptr) return;
  folder_ = name;
  const std::string socket = folder_ + "/native";
  server_ = "unix:" + socket;
  // In the foreground as a child of the test, never as the machine's or the user's server: its
  // own runtime folder and home, no configuration read, no idle exit.
  pid_ = Spawn(
      {"pulseaudio", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "-n",
       "--log-level=error", "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
       "--load=module-null-sink sink_name=" + std::string(kSink) +
           " format=float32le channels=1 rate=" + std::to_string(rate)},
      {{"XDG_RUNTIME_DIR", folder_}, {"HOME", folder_}}, folder_ + "/server.log");
  if (pid_ < 0) return;
  const double deadline = Now() + 10;
  while (Now() < deadline) {
    if (test::WaitChild(pid_, 0) >= 0) {
      pid_ = -1;  // not installed, or it could not start
      return;
    }
    // A living process may not be listening yet, so the server counts as up only once pactl gets
    // an answer over its socket.
    if (Run({"pactl", "-s", server_, "info"}, {{"HOME", folder_}}) == 0) {
      ok_ = true;
      return;
    }
    usleep(20000);
  }
}

PulseServer::~PulseServer() {
  // Stopped before its folder goes, since its socket, home and log are in there.
  test::StopChild(pid_);
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

std::vector<std::pair<std::string, std::string>> PulseServer::ClientEnv() const {
  return {{"SDL_AUDIODRIVER", "pulseaudio"},
          {"PULSE_SERVER", server_},
          {"PULSE_SINK", kSink},
          {"XDG_RUNTIME_DIR", folder_}};
}

void PulseServer::UseInThisProcess() const {
  // The 1 replaces values already set. setenv must not race with threads reading the environment,
  // so call this before starting them.
  for (const auto& [name, value] : ClientEnv()) setenv(name.c_str(), value.c_str(), 1);
}

MonitorRecording::MonitorRecording(const PulseServer& server) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return;
  pid_ = test::SpawnChild({.argv = {"parec", "-s", server.server(), "-d", server.monitor(), "--raw",
                                    "--format=float32le", "--channels=1",
                                    "--rate=" + std::to_string(server.rate()), "--latency-msec=5"},
                           .stdout_fd = pipe_fds[1],
                           .ends_with_parent = true});
  // Only the recorder may hold the write end now. With this copy open, read would never report the
  // end of the stream and the join in Stop would hang.
  close(pipe_fds[1]);
  fd_ = pipe_fds[0];
  reader_ = std::thread([this] { Read(); });
}

MonitorRecording::~MonitorRecording() {
  Stop();
}

// A read may end inside a float, so the bytes are kept and only whole samples published: 4094
// bytes give 1023 samples with 2 bytes left over, and 4096 more bring the total to 2047.
void MonitorRecording::Read() {
  std::vector<char> bytes;
  char buffer[4096];
  while (true) {
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Taken before the lock, so that waiting for a caller of Samples does not make the arrival
    // look later.
    const double at = Now();
    bytes.insert(bytes.end(), buffer, buffer + n);
    const size_t whole = bytes.size() / sizeof(float);
    std::lock_guard lock(mutex_);
    const size_t had = samples_.size();
    samples_.resize(whole);
    std::memcpy(samples_.data() + had, bytes.data() + had * sizeof(float),
                (whole - had) * sizeof(float));
    if (whole > had) arrivals_.emplace_back(whole, at);
  }
}

bool MonitorRecording::WaitStarted(double timeout) {
  const double deadline = Now() + timeout;
  while (Now() < deadline) {
    {
      std::lock_guard lock(mutex_);
      if (!samples_.empty()) return true;
    }
    usleep(5000);
  }
  return false;
}

// The order matters: ending the recorder closes the pipe's last write end, which ends the reader's
// loop, and only after the join is the descriptor closed. The destructor calls this again after an
// explicit Stop, hence the resets.
void MonitorRecording::Stop() {
  test::StopChild(pid_);
  pid_ = -1;
  if (reader_.joinable()) reader_.join();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

std::vector<float> MonitorRecording::Samples() const {
  std::lock_guard lock(mutex_);
  return samples_;
}

double MonitorRecording::ArrivalOf(size_t index) const {
  std::lock_guard lock(mutex_);
  // The totals only grow, so the first one above the index marks the read that brought the sample.
  // With totals 100 and 250, index 99 belongs to the first read, 100 to the second, and 250 has
  // not arrived.
  for (const auto& [held, at] : arrivals_) {
    if (index < held) return at;
  }
  return -1;
}

}  // namespace quintaro
