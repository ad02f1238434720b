// The endings a game must take behind a terminal that stopped reading it (a stuck terminal, a
// suspended ssh), for the end-to-end tests of both terminal front ends.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include "modes_restored.h"
#include "pty_screen.h"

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

// With the game's output filling the terminal's buffer unread: `ending` ends the game at once,
// with the status it gives and the terminal's modes given back.
inline void ExpectEndingBehindUnreadOutput(PtyScreen& pty, const StalledEnding& ending) {
  ASSERT_GT(pty.Unread(), 4000) << "the output never filled the terminal's buffer";
  if (ending.signo != 0) {
    kill(pty.pid(), ending.signo);
  } else {
    pty.Send("\x03");
  }
  EXPECT_TRUE(pty.EndsUnread(5)) << "still running behind the unread output";
  EXPECT_EQ(pty.WaitExit(), ending.status);
  ExpectTerminalModesRestored(pty);
}

}  // namespace quintaro
