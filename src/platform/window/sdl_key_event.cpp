// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// SDL's key codes and modifier bits, translated by table.
#include "platform/window/sdl_key_event.h"

#include <SDL_keyboard.h>

namespace quintaro::window {

using text_screen::Key;
using text_screen::KeyEvent;
namespace modifier = text_screen::modifier;

namespace {

// Translates SDL keyboard events into the key, modifiers and text that the key mapping works on,
// keeping no state between calls. KeyEventFromSdl is the way in for whole events and uses the
// other two translations for its fields. Named keys go through a table, while function keys and
// letters are computed from their distance to the first of their run.
struct KeyRow {
  SDL_Keycode sdl;
  Key key;
};
constexpr KeyRow kKeys[] = {
    {SDLK_RETURN, Key::kEnter},
    {SDLK_KP_ENTER, Key::kKeypadEnter},
    {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_TAB, Key::kTab},
    {SDLK_ESCAPE, Key::kEscape},
    {SDLK_UP, Key::kUp},
    {SDLK_DOWN, Key::kDown},
    {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},
    {SDLK_HOME, Key::kHome},
    {SDLK_END, Key::kEnd},
    {SDLK_PAGEUP, Key::kPageUp},
    {SDLK_PAGEDOWN, Key::kPageDown},
    {SDLK_INSERT, Key::kInsert},
    {SDLK_DELETE, Key::kDelete},
    {SDLK_KP_0, Key::kKeypad0},
    {SDLK_KP_1, Key::kKeypad1},
    {SDLK_KP_2, Key::kKeypad2},
    {SDLK_KP_3, Key::kKeypad3},
    {SDLK_KP_4, Key::kKeypad4},
    {SDLK_KP_5, Key::kKeypad5},
    {SDLK_KP_6, Key::kKeypad6},
    {SDLK_KP_7, Key::kKeypad7},
    {SDLK_KP_8, Key::kKeypad8},
    {SDLK_KP_9, Key::kKeypad9},
    {SDLK_KP_PERIOD, Key::kKeypadPeriod},
};

// Counts on the Key values from kF1 to kF12, and from kA to kZ, being consecutive and in order.
Key Offset(Key first, int by) {
  return static_cast<Key>(static_cast<int>(first) + by);
}

}  // namespace

Key KeyFromSdl(SDL_Keycode key) {
  for (const auto& row : kKeys) {
    if (row.sdl == key) return row.key;
  }
  // SDLK_F5 lies 4 past SDLK_F1 and so becomes kF1 + 4. Digits, punctuation and keys beyond F12
  // match no case and end as kOther.
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(Key::kF1, key - SDLK_F1);
  if (key >= SDLK_a && key <= SDLK_z) return Offset(Key::kA, key - SDLK_a);
  return Key::kOther;
}

std::uint16_t ModifiersFromSdl(std::uint16_t sdl_mod) {
  struct Row {
    unsigned sdl, ours;
  };
  // KMOD_SHIFT and KMOD_CTRL each cover the left and right key, so either one sets the bit; Alt
  // keeps its sides apart. Bits without a row, such as Caps Lock, are dropped.
  constexpr Row kRows[] = {{KMOD_SHIFT, modifier::kShift},
                           {KMOD_CTRL, modifier::kCtrl},
                           {KMOD_LALT, modifier::kLeftAlt},
                           {KMOD_RALT, modifier::kRightAlt},
                           {KMOD_NUM, modifier::kNumLock}};
  unsigned out = modifier::kNone;
  for (const Row& row : kRows) {
    if (sdl_mod & row.sdl) out |= row.ours;
  }
  return static_cast<std::uint16_t>(out);
}

KeyEvent KeyEventFromSdl(const SDL_Event& event, std::uint16_t held) {
  if (event.type == SDL_TEXTINPUT) {
    return {KeyEvent::Kind::kText, Key::kOther, ModifiersFromSdl(held), false, event.text.text};
  }
  if (event.type != SDL_KEYDOWN) return {};
  // A key-down brings its own modifiers, so `held` plays no part here.
  return {KeyEvent::Kind::kKeyDown,
          KeyFromSdl(event.key.keysym.sym),
          ModifiersFromSdl(event.key.keysym.mod),
          event.key.repeat != 0,
          {}};
}

}  // namespace quintaro::window
