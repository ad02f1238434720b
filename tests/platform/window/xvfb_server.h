// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A virtual X display of the test's own (Xvfb), so the window is drawn by a real X server.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "child_process/child_process.h"

namespace quintaro::window::testing {

// Whether the server starts afresh when its last client leaves, as an X server does by default.
enum class ServerReset { kWhenLastClientLeaves, kNever };

class XvfbServer {
 public:
  // Starts Xvfb on the first free display number with one screen of `screen` (width x height x
  // depth); display() is empty when it could not start.
  explicit XvfbServer(std::string_view screen = "1024x768x24",
                      ServerReset reset = ServerReset::kNever) {
    int ready[2];
    if (pipe(ready) != 0) return;
    test::ChildLaunch launch{.argv = {"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen",
                                      "0", std::string(screen), "-nolisten", "tcp"}};
    if (reset == ServerReset::kNever) launch.argv.emplace_back("-noreset");
    pid_ = test::SpawnChild(launch);
    close(ready[1]);
    if (pid_ < 0) {
      close(ready[0]);
      return;
    }
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XvfbServer() { test::StopChild(pid_, 5); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& display() const { return display_; }

  // The display goes away at once, as when its server crashes.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    test::WaitChild(pid_, 5);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace quintaro::window::testing
