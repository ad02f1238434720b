// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game's window on a real X server (a private Xvfb): destroyed under the game by another
// client, or its display gone, the game ends with one line of its own; Ctrl-C behind a flood of
// full-screen toggles ends it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "child_process/child_process.h"
#include "xvfb_server.h"

namespace quintaro {
namespace {

// A child process with its stdout and stderr caught in one pipe.
struct Child {
  pid_t pid = -1;
  int output = -1;
};

Child Spawn(const std::vector<std::string>& argv,
            const std::vector<std::pair<std::string, std::string>>& env) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t pid =
      test::SpawnChild({.argv = argv, .env = env, .stdout_fd = out[1], .stderr_fd = out[1]});
  close(out[1]);
  return {pid, out[0]};
}

class WindowOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(test::ShellOutput("command -v Xvfb xdotool").empty())
        << "Xvfb and xdotool are needed";
    xvfb_ = std::make_unique<window::testing::XvfbServer>(
        "1280x800x24", window::testing::ServerReset::kWhenLastClientLeaves);
    ASSERT_FALSE(xvfb_->display().empty()) << "Xvfb did not start";
    display_ = xvfb_->display();
  }

  void TearDown() override {
    if (game_.pid > 0) {  // still running: the test failed
      kill(game_.pid, SIGKILL);
      test::WaitChild(game_.pid, 5);
    }
    if (game_.output >= 0) close(game_.output);
    xvfb_.reset();
  }

  // Starts the game in its window and returns the window's X id, once it is shown.
  std::string StartGame() {
    // Under the leak checker, its list of the suppressions used would join the game's output.
    const char* leak_options = std::getenv("LSAN_OPTIONS");
    // The X11 driver named, since the other window tests of this program set theirs.
    game_ = Spawn({QUINTARO_PATH, "--window"},
                  {{"DISPLAY", display_},
                   {"SDL_VIDEODRIVER", "x11"},
                   {"SDL_AUDIODRIVER", "dummy"},
                   {"XDG_RUNTIME_DIR", "/tmp"},
                   {"LSAN_OPTIONS",
                    std::string(leak_options ? leak_options : "") + ":print_suppressions=0"}});
    std::string id =
        test::ShellOutput("DISPLAY=" + display_ + " timeout 10 xdotool search --sync --pid " +
                          std::to_string(game_.pid) + " 2>/dev/null");
    if (const auto end = id.find('\n'); end != std::string::npos) id.resize(end);
    return id;
  }

  // The game's exit status once it has ended (and been reaped), or -1.
  int GameExit(double seconds) {
    const int status = test::WaitChild(game_.pid, seconds);
    if (status >= 0) game_.pid = -1;
    return status;
  }

  std::unique_ptr<window::testing::XvfbServer> xvfb_;
  std::string display_;
  Child game_;
};

TEST_F(WindowOnX11, DestroyedUnderTheGameEndsItAsCtrlCDoes) {
  const std::string window = StartGame();
  ASSERT_FALSE(window.empty()) << "the window never showed";
  test::ShellOutput("DISPLAY=" + display_ + " xdotool windowclose " + window + " 2>&1");
  EXPECT_EQ(GameExit(10), 130);
  EXPECT_EQ(test::ReadAll(game_.output), "*Break*\n");
}

TEST_F(WindowOnX11, CtrlCAfterAFloodOfFullScreenToggles) {
  const std::string window = StartGame();
  ASSERT_FALSE(window.empty()) << "the window never showed";
  std::string presses;
  for (int i = 0; i < 300; ++i) presses += " F11";
  test::ShellOutput("DISPLAY=" + display_ + " xdotool windowfocus --sync " + window +
                    " key --delay 1" + presses + " ctrl+c 2>&1");
  EXPECT_EQ(GameExit(10), 130);
  EXPECT_EQ(test::ReadAll(game_.output), "*Break*\n");
}

TEST_F(WindowOnX11, LosingTheDisplayEndsTheGameWithOneLine) {
  ASSERT_FALSE(StartGame().empty()) << "the window never showed";
  xvfb_->Kill();
  EXPECT_EQ(GameExit(10), 1);
  EXPECT_EQ(test::ReadAll(game_.output), "quintaro: the display was lost\n");
}

}  // namespace
}  // namespace quintaro
