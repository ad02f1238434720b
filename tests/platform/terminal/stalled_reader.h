// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The endings a game must take behind a terminal that stopped reading it (a stuck terminal, a
// suspended ssh), for the end-to-end tests of both terminal front ends.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "modes_restored.h"
#include "pty_screen.h"
#include "stray_controls.h"

namespace quintaro {

struct StalledEnding {
  const char* name;
  int signo;  // or Ctrl-C typed
  int status;
};

inline constexpr StalledEnding kStalledEndings[] = {
    {"SIGTERM", SIGTERM, 128 + SIGTERM},
    {"SIGHUP", SIGHUP, 128 + SIGHUP},
    {"Ctrl-C", 0, 130},
};

// What a front end leaves on the screen once the terminal reads again.
enum class LeftScreen : std::uint8_t {
  kMainScreen,  // the screen from before the game, the cursor shown
  kLines,       // the lines written, as they came
};

// With the game's output filling the terminal's buffer unread: `ending` ends the game at once,
// with the status it gives and the terminal's modes given back. When the terminal reads again,
// the last thing it reads gives it back whole: what it had not read is gone, the sequence it was
// in the middle of is cancelled (CAN) and every sequence after that is complete, so the shell's
// own text after the game shows as written.
inline void ExpectEndingBehindUnreadOutput(PtyScreen& pty, const StalledEnding& ending,
                                           LeftScreen left) {
  ASSERT_GT(pty.Unread(), 4000) << "the output never filled the terminal's buffer";
  if (ending.signo != 0) {
    kill(pty.pid(), ending.signo);
  } else {
    pty.Send("\x03");
  }
  EXPECT_TRUE(pty.EndsUnread(5)) << "still running behind the unread output";
  EXPECT_EQ(pty.WaitExit(), ending.status);
  ExpectTerminalModesRestored(pty);

  ASSERT_TRUE(pty.WaitQuiet(0.3)) << "the output never ended";
  const std::string& out = pty.output();
  const std::size_t cancel = out.rfind('\x18');
  ASSERT_NE(cancel, std::string::npos) << "no CAN: the unread output was never discarded";
  EXPECT_EQ(StrayControl(std::string_view(out).substr(cancel + 1), OutputEncoding::kUtf8), "");
  if (left == LeftScreen::kMainScreen) {
    ExpectModesRestored(pty);
    EXPECT_LT(out.size() - cancel, 100u) << "more than the restore after the CAN";
  }
  const std::string shell_text = "hello-after";
  pty.WriteAsProgram(shell_text + "\r\n");
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains(shell_text); }))
      << "the shell's text is not shown whole";
  bool whole_line = false;
  for (int row = 0; row < pty.rows(); ++row) whole_line |= pty.RowText(row) == shell_text;
  EXPECT_TRUE(whole_line) << "the shell's text shares its line";
}

}  // namespace quintaro
