// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The start-up on the real front end in a pseudo-terminal: the title comes while the sound
// device is still being opened, and the game goes on once it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pty_screen.h"

namespace quintaro {
namespace {

TEST(StartUpEndToEnd, TitleIsShownWhileTheSoundDeviceIsStillOpening) {
  std::string folder = (std::filesystem::temp_directory_path() / "quintaro-gate-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string gate = folder + "/gate";
  ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
  {
    PtyScreen::Options options;
    options.argv = {QUINTARO_GATED_PATH};
    options.env = {{"QUINTARO_AUDIO_GATE", gate}};
    PtyScreen pty(options);
    ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("P = PLAY THE GAME"); }))
        << "no title while the sound device waits";
    pty.Send("P");
    EXPECT_TRUE(pty.WaitUntil([&] { return pty.Contains("T H A N K   Y O U"); }))
        << "the next screen waited for the sound device";
    // No byte has gone through the gate, so no device can be open yet. The sound's thread comes
    // to the gate (the pipe gets its reader) once a tone asks for the device, and is let
    // through.
    int fd = -1;
    for (int i = 0; i < 500 && fd < 0; ++i) {
      fd = open(gate.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) usleep(10000);
    }
    ASSERT_GE(fd, 0) << "nothing ever came to the gate";
    ASSERT_EQ(write(fd, "x", 1), 1);
    close(fd);
    pty.Send("\x03");
    EXPECT_EQ(pty.WaitExit(), 130);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quintaro
