// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The window's SDL keyboard events as the key mapping's own events.
#pragma once

#include <SDL_events.h>

#include "platform/text_screen/key_mapping.h"

namespace quintaro::window {

text_screen::Key KeyFromSdl(SDL_Keycode key);
std::uint16_t ModifiersFromSdl(std::uint16_t sdl_mod);

// A key-down or text-input event; any other event is a key-down of Key::kOther. A text event
// carries no modifiers of its own: `held` is SDL's modifier state when it is taken.
text_screen::KeyEvent KeyEventFromSdl(const SDL_Event& event, std::uint16_t held = KMOD_NONE);

}  // namespace quintaro::window
