// Turns the window's keyboard events into the game's key texts, each key delivered once.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_types.h"

namespace quintaro::window {

// The part of a keyboard event the mapping reads.
struct KeyEvent {
  enum class Kind { kKeyDown, kText };
  Kind kind = Kind::kKeyDown;
  SDL_Keycode key = SDLK_UNKNOWN;  // key-down: the key
  std::uint16_t mod = KMOD_NONE;   // the modifiers held (for text, when it arrived)
  bool repeat = false;             // key-down: the key's auto-repeat
  std::string text;                // text: UTF-8
};

// What the window itself does with a key the game never sees.
enum class WindowCommand { kNone, kToggleFullScreen, kToggleSound };

struct MappedInput {
  std::vector<KeyText> keys;  // in order; a text event may carry several characters
  WindowCommand command = WindowCommand::kNone;
};

// Key-down yields only the keys that have no text (and Ctrl with a letter); text yields the
// characters, except while Ctrl or the left Alt is held, when the key-down stands for the key.
MappedInput MapKeyEvent(const KeyEvent& event);

}  // namespace quintaro::window
