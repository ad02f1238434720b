// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game through a sound server that stops answering (stopped with SIGSTOP, while the game
// runs or before it starts): Ctrl-C in the terminal and the window's close still end the process
// at once, with the terminal given back. Runs when QUINTARO_SOUND_SERVER_TESTS is set.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "child_process/child_process.h"
#include "modes_restored.h"
#include "pty_screen.h"
#include "pulse_server.h"
#include "xvfb_server.h"

namespace quintaro {
namespace {

constexpr int kRate = 48000;
constexpr char kTitleDone[] = "I = READ INSTRUCTIONS";
constexpr char kLimitScreen[] = "T H A N K   Y O U";  // its tones open the device
// Generous: the goal (well under a second) is the exit benchmark's; this is the ending not hanging.
constexpr double kExitSeconds = 5;

enum class Stopped { kWhileItPlays, kBeforeTheStart };

class FrozenSoundServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("QUINTARO_SOUND_SERVER_TESTS") == nullptr) {
      GTEST_SKIP() << "set QUINTARO_SOUND_SERVER_TESTS to play through a PulseAudio server";
    }
    server_ = std::make_unique<PulseServer>(kRate);
    ASSERT_TRUE(server_->ok()) << "pulseaudio did not start";
  }
  void TearDown() override {
    if (server_ != nullptr) Continue();
  }
  void Freeze() { kill(server_->pid(), SIGSTOP); }
  void Continue() { kill(server_->pid(), SIGCONT); }

  PtyScreen::Options Game(const std::vector<std::string>& args) const {
    PtyScreen::Options options;
    options.argv = {QUINTARO_PATH};
    options.argv.insert(options.argv.end(), args.begin(), args.end());
    options.env = server_->ClientEnv();
    return options;
  }

  std::unique_ptr<PulseServer> server_;
};

TEST_F(FrozenSoundServer, CtrlCEndsTheGameInTheTerminal) {
  for (Stopped stopped : {Stopped::kWhileItPlays, Stopped::kBeforeTheStart}) {
    const char* name =
        stopped == Stopped::kWhileItPlays ? "stopped while it plays" : "stopped first";
    if (stopped == Stopped::kBeforeTheStart) Freeze();
    PtyScreen pty(Game({}));
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains(kTitleDone); })) << name;
    pty.Send("P");
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains(kLimitScreen); })) << name;
    pty.Drain(0.5);
    // The limit screen's tones have the device open: its close now waits on the stopped server.
    if (stopped == Stopped::kWhileItPlays) Freeze();
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(kExitSeconds), 130) << name;
    ExpectModesRestored(pty);
    EXPECT_TRUE(pty.Contains("*Break*")) << name;
    Continue();
  }
}

TEST_F(FrozenSoundServer, ClosingTheWindowEndsTheGame) {
  ASSERT_FALSE(test::ShellOutput("command -v Xvfb xdotool").empty())
      << "Xvfb and xdotool are needed";
  window::testing::XvfbServer x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  PtyScreen::Options options = Game({"--window"});
  options.env.emplace_back("DISPLAY", x.display());
  options.env.emplace_back("SDL_VIDEODRIVER", "x11");
  PtyScreen pty(options);
  std::string id =
      test::ShellOutput("DISPLAY=" + x.display() + " timeout 10 xdotool search --sync --pid " +
                        std::to_string(pty.pid()) + " 2>/dev/null");
  if (const auto end = id.find('\n'); end != std::string::npos) id.resize(end);
  ASSERT_FALSE(id.empty()) << "the window never showed";
  test::ShellOutput("DISPLAY=" + x.display() + " xdotool windowfocus --sync " + id + " key P 2>&1");
  pty.Drain(1.0);  // the limit screen's tones
  Freeze();
  test::ShellOutput("DISPLAY=" + x.display() + " xdotool windowclose " + id + " 2>&1");
  EXPECT_EQ(pty.WaitExit(kExitSeconds), 130);
  EXPECT_TRUE(pty.Contains("*Break*"));
}

}  // namespace
}  // namespace quintaro
