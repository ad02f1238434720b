// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The real speaker for the program: SDL2 audio, with F12 switching it off and on.
#pragma once

#include <functional>

#include "app/program.h"

namespace quintaro {

Sound OpenSpeaker(Clock& clock, bool muted);
// The same, with `before_first_opening` run on the sound's own thread before the device is first
// opened (a test build holds the opening there).
Sound OpenSpeakerAfter(Clock& clock, bool muted, std::function<void()> before_first_opening);

}  // namespace quintaro
