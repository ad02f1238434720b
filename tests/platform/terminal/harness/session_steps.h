// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The keys from the title to the first bet prompt of the scripted game, for the tests and the
// benchmarks that start there.
#pragma once

#include <string>

#include "pty_screen.h"

namespace quintaro {

// The scripted game's cards for a session that reaches its first bet: any will do.
inline constexpr char kAnyCards[] = "10:1,7:2,10:3,8:4";

// Steps through the title, the notice, the limit and the welcome to the bet prompt; false if a
// screen never came.
inline bool ToFirstBet(PtyScreen& pty) {
  struct Step {
    const char* wait_for;
    const char* key;
  } steps[] = {
      {"P = PLAY THE GAME", "P"},
      {"T H A N K   Y O U", "x"},
      {"A=  $10,000  FOR  NOVICE GAMBLERS", "A"},
      {"ENJOY QUINTARO", "x"},
  };
  for (const Step& step : steps) {
    if (!pty.WaitUntil([&] { return pty.Contains(step.wait_for); }, 20)) return false;
    pty.Send(step.key);
  }
  return pty.WaitUntil([&] { return pty.Contains("NOW & ENTER: $") && pty.cursor_visible(); }, 20);
}

}  // namespace quintaro
