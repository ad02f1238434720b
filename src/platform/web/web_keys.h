// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A browser's keyboard event, by its key name, as the key mapping's events.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text_screen/key_mapping.h"

namespace quintaro::web {

// `key_name` is KeyboardEvent.key: a name such as "Enter" or "ArrowLeft", or the character the
// key types. The browser has already applied NumLock to the keypad. A character comes as a
// key-down of its letter key (for Ctrl with a letter) followed by its text.
std::vector<text_screen::KeyEvent> WebKeyEvents(std::string_view key_name, std::uint16_t mod,
                                                bool repeat);

// The page's own command for the key, as the key mapping decides it for the window too.
text_screen::WindowCommand WebKeyCommand(std::string_view key_name, std::uint16_t mod, bool repeat);

}  // namespace quintaro::web
