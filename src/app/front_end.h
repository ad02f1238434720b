// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The front ends the game can be shown on, and the one place that picks one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "console/devices.h"
#include "console/result.h"

namespace quintaro {

enum class FrontEndKind { kTerminal, kWindow, kWords };

struct FrontEndChoice {
  FrontEndKind kind = FrontEndKind::kTerminal;
  std::string refusal;       // not empty when the game cannot run here: one line for stderr
  std::string font_path;     // the window's font; empty for the baked one
  bool brief_words = false;  // words mode in brief words
};

// Picks the front end from the command line and the surroundings, touching nothing.
FrontEndChoice ChooseFrontEnd(const CommandLine& line);

// Takes the chosen front end over. `toggle_sound` is what F12 does. Fails with one line saying
// why when the terminal cannot be taken over or the window cannot be opened.
Result<std::unique_ptr<FrontEnd>> OpenFrontEnd(const FrontEndChoice& choice, Clock& clock,
                                               std::function<void()> toggle_sound);

}  // namespace quintaro
