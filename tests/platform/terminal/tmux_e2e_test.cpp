// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game in tmux, a real terminal, behind a server that stopped reading: the game's redraws
// fill the terminal, SIGTERM ends it, and once the server reads again the shell's own lines
// after the game show whole, on the main screen with the cursor shown. Skipped where tmux is
// not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "child_process/child_process.h"

namespace quintaro {
namespace {

// A tmux server of the test's own, on a socket of its own and without any configuration.
class TmuxServer {
 public:
  TmuxServer() : socket_("quintaro-test-" + std::to_string(getpid())) {}
  ~TmuxServer() { Run("kill-server"); }
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;

  std::string Run(const std::string& command) const {
    return test::ShellOutput("tmux -L " + socket_ + " -f /dev/null " + command + " 2>/dev/null");
  }
  std::string Show(const std::string& format) const {
    std::string value = Run("display-message -p '" + format + "'");
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  bool WaitFor(const std::string& text, double seconds = 20) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (Run("capture-pane -p").find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool HasLine(const std::string& line) const {
    return ("\n" + Run("capture-pane -p")).find("\n" + line + "\n") != std::string::npos;
  }

 private:
  std::string socket_;
};

TEST(TmuxEndToEnd, StalledServerGetsTheShellBackWholeAfterSigterm) {
  if (test::ShellOutput("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  TmuxServer tmux;
  // The pane's shell runs the game, then says how it ended: the shell's own output after it
  // ($? escaped from the shell that starts tmux).
  const std::string pane =
      std::string("sh -c '") + QUINTARO_PATH + "; echo ended \\$?; echo hello-after; sleep 60'";
  tmux.Run("new-session -d -x 80 -y 25 \"env LANG=C.UTF-8 TERM=tmux-256color " + pane + "\"");
  ASSERT_TRUE(tmux.WaitFor("P = PLAY THE GAME")) << tmux.Run("capture-pane -p");
  ASSERT_EQ(tmux.Show("#{alternate_on}"), "1");
  const pid_t shell = std::stoi(tmux.Show("#{pane_pid}"));
  const std::string child = test::ShellOutput("pgrep -P " + std::to_string(shell));
  ASSERT_FALSE(child.empty());
  const pid_t game = std::stoi(child);
  const pid_t server = std::stoi(tmux.Show("#{pid}"));

  kill(server, SIGSTOP);
  for (int i = 0; i < 200; ++i) {  // each a whole screen drawn anew, none of it read
    kill(game, SIGWINCH);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(game, SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const bool held = kill(game, 0) == 0;  // the restore waits for the stopped server
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(server, SIGCONT);
  ASSERT_TRUE(held) << "the game ended at once: its output never filled the terminal";

  ASSERT_TRUE(tmux.WaitFor("hello-after")) << tmux.Run("capture-pane -p");
  EXPECT_TRUE(tmux.HasLine("Terminated")) << tmux.Run("capture-pane -p");
  EXPECT_TRUE(tmux.HasLine("ended 143")) << tmux.Run("capture-pane -p");
  EXPECT_TRUE(tmux.HasLine("hello-after")) << tmux.Run("capture-pane -p");
  EXPECT_EQ(tmux.Show("#{alternate_on}"), "0") << "left on the alternate screen";
  EXPECT_EQ(tmux.Show("#{cursor_flag}"), "1") << "the cursor left hidden";
}

}  // namespace
}  // namespace quintaro
