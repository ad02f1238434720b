// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The window's SDL events become the mapping's events with the same key and modifiers.
#include "platform/window/sdl_key_event.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quintaro::window {

using text_screen::Key;
using text_screen::KeyEvent;
namespace modifier = text_screen::modifier;
namespace {

// Builds SDL events by hand and checks what KeyEventFromSdl makes of them, without a window or
// SDL's event queue. Key-downs go through a table of symbols and modifiers, with the repeat flag
// checked apart; text input has a test of its own.
SDL_Event SdlKeyDown(SDL_Keycode sym, Uint16 mod, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

TEST(SdlKeyEvent, KeysAndModifiers) {
  struct {
    SDL_Keycode sym;
    Uint16 mod;
    Key key;
    // Both Ctrl keys become the one kCtrl, but left and right Alt stay distinct. Caps Lock is
    // dropped: Page Down with KMOD_CAPS expects kNone.
    std::uint16_t ours;
  } cases[] = {
      {SDLK_RETURN, KMOD_NONE, Key::kEnter, modifier::kNone},
      {SDLK_KP_ENTER, KMOD_NUM, Key::kKeypadEnter, modifier::kNumLock},
      {SDLK_F1, KMOD_NONE, Key::kF1, modifier::kNone},
      {SDLK_F10, KMOD_NONE, Key::kF10, modifier::kNone},
      {SDLK_F12, KMOD_NONE, Key::kF12, modifier::kNone},
      {SDLK_a, KMOD_LCTRL, Key::kA, modifier::kCtrl},
      {SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, Key::kZ, modifier::kCtrl | modifier::kShift},
      {SDLK_KP_7, KMOD_NONE, Key::kKeypad7, modifier::kNone},
      {SDLK_KP_PERIOD, KMOD_NONE, Key::kKeypadPeriod, modifier::kNone},
      {SDLK_RETURN, KMOD_LALT, Key::kEnter, modifier::kLeftAlt},
      {SDLK_RETURN, KMOD_RALT, Key::kEnter, modifier::kRightAlt},
      {SDLK_PAGEDOWN, KMOD_CAPS, Key::kPageDown, modifier::kNone},
      {SDLK_5, KMOD_NONE, Key::kOther, modifier::kNone},
      {SDLK_LSHIFT, KMOD_LSHIFT, Key::kOther, modifier::kShift},
  };
  for (const auto& c : cases) {
    const KeyEvent got = KeyEventFromSdl(SdlKeyDown(c.sym, c.mod));
    EXPECT_EQ(got.kind, KeyEvent::Kind::kKeyDown) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(got.key, c.key) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(got.mod, c.ours) << SDL_GetKeyName(c.sym);
    EXPECT_FALSE(got.repeat);
  }
  EXPECT_TRUE(KeyEventFromSdl(SdlKeyDown(SDLK_LEFT, KMOD_NONE, true)).repeat);
}

TEST(SdlKeyEvent, TextKeepsItsCharacters) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The text is three bytes of UTF-8, two for the accented e and one for x, and must pass through
  // unconverted. The x also ends the hex escape; a letter from a to f there would be read as part
  // of it.
  std::strcpy(event.text.text, "\xC3\xA9x");
  const KeyEvent got = KeyEventFromSdl(event);
  EXPECT_EQ(got.kind, KeyEvent::Kind::kText);
  EXPECT_EQ(got.text, "\xC3\xA9x");
}

}  // namespace
}  // namespace quintaro::window
