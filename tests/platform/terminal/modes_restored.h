// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The check that a program has given the terminal back: its modes, the main screen, the cursor.
#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include "pty_screen.h"

namespace quintaro {

inline void ExpectTerminalModesRestored(const PtyScreen& pty) {
  const termios now = pty.Modes();
  const termios& was = pty.initial_modes();
  EXPECT_EQ(now.c_iflag, was.c_iflag);
  EXPECT_EQ(now.c_oflag, was.c_oflag);
  EXPECT_EQ(now.c_lflag, was.c_lflag);
  EXPECT_EQ(now.c_cflag, was.c_cflag);
  for (int cc : {VINTR, VQUIT, VSUSP, VERASE, VKILL, VEOF, VMIN, VTIME}) {
    EXPECT_EQ(now.c_cc[cc], was.c_cc[cc]) << "control character " << cc;
  }
}

inline void ExpectModesRestored(const PtyScreen& pty) {
  ExpectTerminalModesRestored(pty);
  EXPECT_FALSE(pty.alt_screen()) << "still on the alternate screen";
  EXPECT_TRUE(pty.cursor_visible()) << "cursor left hidden";
}

}  // namespace quintaro
