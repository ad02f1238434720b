// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// One session of the game on a front end's devices: the console made, seeded and run to the end.
#pragma once

#include <cstdint>
#include <functional>

#include "console/console.h"
#include "console/devices.h"
#include "console/program_end.h"
#include "console/screen_types.h"

namespace quintaro {

// How a session ended: ProgramEnd's status and reason, and the grid the game left. The game's
// last step may have drawn without a wait after it (the farewell clears the screen), so the
// front end shows `last` once more before it is given back.
struct SessionEnd {
  int status = kExitNormal;
  const char* reason = nullptr;
  Grid last;
};

// Runs `game` on a console over `devices`, its random generator seeded with `seed`, until the
// ProgramEnd that ends it; a game that returns ends normally.
SessionEnd RunSession(const Devices& devices, std::uint64_t seed,
                      const std::function<void(Console&)>& game);

}  // namespace quintaro
