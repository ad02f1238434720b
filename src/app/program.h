// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The program around the game: command line, sound, front end, the console, and the ending.
// The real game and its test builds share it, so every build ends and restores the same way.
#pragma once

#include <functional>
#include <memory>

#include "console/console.h"
#include "console/devices.h"

namespace quintaro {

// The speaker as the entry point holds it: the tone sink, what F12 does to it, and what starts
// its device's opening once the front end is up (none when there is nothing to open).
struct Sound {
  std::shared_ptr<ToneSink> tones;
  std::function<void()> toggle_mute;
  std::function<void()> start = nullptr;
  // Ends the device's thread, waiting at most the seconds given; false when the sound library
  // holds it up (none when there is no thread).
  std::function<bool(double seconds)> stop = nullptr;
};

struct ProgramParts {
  // Runs the session; it ends by ProgramEnd (console/program_end.h).
  std::function<void(Console&)> run_game;
  // Makes the sound, before the front end takes the terminal over; it is started after.
  std::function<Sound(Clock&, bool muted)> open_sound;
};

// Returns the exit status: 0 for every ending of the game, 130 for Ctrl-C, 1 when the game
// cannot run here, 2 for a wrong command line.
int RunProgram(int argc, const char* const* argv, const ProgramParts& parts);

}  // namespace quintaro
