// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A sound server of the test's own: PulseAudio in user space with one null sink, and a recording
// of that sink's monitor, for the tests and benchmarks that play through a real server.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quintaro {

class PulseServer {
 public:
  // Starts the server in a folder of its own with a mono null sink at `rate` Hz taking float
  // samples; ok() tells whether it came up (pulseaudio may not be installed).
  explicit PulseServer(int rate);
  ~PulseServer();  // stops the server and removes its folder
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  bool ok() const { return ok_; }
  int rate() const { return rate_; }
  const std::string& server() const { return server_; }  // "unix:<socket>"
  pid_t pid() const { return pid_; }  // to stop and continue the server (SIGSTOP, SIGCONT)
  std::string monitor() const { return std::string(kSink) + ".monitor"; }
  // What a client process needs to play through this server with SDL.
  std::vector<std::pair<std::string, std::string>> ClientEnv() const;
  // The same, set in this process (before SDL's audio is first opened).
  void UseInThisProcess() const;

  static constexpr const char* kSink = "quintaro_sink";

 private:
  int rate_;
  std::string folder_;
  std::string server_;
  pid_t pid_ = -1;
  bool ok_ = false;
};

// parec on the sink's monitor, read as it comes: every sample, and when it reached the reader.
class MonitorRecording {
 public:
  explicit MonitorRecording(const PulseServer& server);
  ~MonitorRecording();
  MonitorRecording(const MonitorRecording&) = delete;
  MonitorRecording& operator=(const MonitorRecording&) = delete;

  // Waits until samples flow; false when the recorder never delivered any.
  bool WaitStarted(double timeout = 5);
  // Ends the recording; the samples stay readable.
  void Stop();
  std::vector<float> Samples() const;
  // The monotonic clock time when sample `index` reached the reader, or a negative number.
  double ArrivalOf(size_t index) const;

 private:
  void Read();

  pid_t pid_ = -1;
  int fd_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::vector<float> samples_;
  std::vector<std::pair<size_t, double>> arrivals_;  // samples held once a read ended, and when
};

}  // namespace quintaro
