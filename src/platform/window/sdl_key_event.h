// The window's SDL keyboard events as the key mapping's own events.
#pragma once

#include <SDL_events.h>

#include "platform/window/key_mapping.h"

namespace quintaro::window {

Key KeyFromSdl(SDL_Keycode key);
std::uint16_t ModifiersFromSdl(std::uint16_t sdl_mod);

// A key-down or text-input event; any other event is a key-down of Key::kOther.
KeyEvent KeyEventFromSdl(const SDL_Event& event);

}  // namespace quintaro::window
