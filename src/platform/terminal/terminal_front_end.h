// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The full-screen terminal as the program opens it: the check made first, and the taking over.
#pragma once

#include <functional>
#include <memory>

#include "console/devices.h"
#include "console/result.h"

namespace quintaro {

// Whether the game can run on this process's terminal, or why not. Reads only the terminal's
// description: the terminal itself is left untouched.
Result<void> CheckTerminal();

// Takes over the terminal on stdin and stdout (after CheckTerminal passed). `toggle_sound` runs
// when the player presses F12.
Result<std::unique_ptr<FrontEnd>> OpenTerminal(Clock& clock, std::function<void()> toggle_sound);

}  // namespace quintaro
