// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one way the program ends from deep inside the game: an exception caught at the entry point.
#pragma once

namespace quintaro {

inline constexpr int kExitNormal = 0;     // every ending of the game
inline constexpr int kExitCannotRun = 1;  // no terminal, no colours
inline constexpr int kExitUsage = 2;      // a wrong command line
inline constexpr int kExitBreak = 130;    // Ctrl-C

// Thrown to end the program, only by the console's break and the game's endings; the entry
// point catches it, restores the terminal and exits with `status`, writing `reason` (when
// given) as one line on stderr. Nothing else in the game throws.
struct ProgramEnd {
  int status = kExitNormal;
  const char* reason = nullptr;
};

[[noreturn]] inline void EndProgram(int status = kExitNormal, const char* reason = nullptr) {
  throw ProgramEnd{status, reason};
}

}  // namespace quintaro
