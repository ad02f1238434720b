// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Turns keyboard events of the window or the web page into the game's key texts, each key
// delivered once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_types.h"

namespace quintaro::text_screen {

// The keys the mapping tells apart; every other key is kOther. Letters stand for the key, not
// the character it types.
enum class Key : std::uint8_t {
  kOther,
  kEnter,
  kKeypadEnter,
  kBackspace,
  kTab,
  kEscape,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kKeypad0,
  kKeypad1,
  kKeypad2,
  kKeypad3,
  kKeypad4,
  kKeypad5,
  kKeypad6,
  kKeypad7,
  kKeypad8,
  kKeypad9,
  kKeypadPeriod,
  kA,
  kB,
  kC,
  kD,
  kE,
  kF,
  kG,
  kH,
  kI,
  kJ,
  kK,
  kL,
  kM,
  kN,
  kO,
  kP,
  kQ,
  kR,
  kS,
  kT,
  kU,
  kV,
  kW,
  kX,
  kY,
  kZ,
};

// The modifiers held, as bits.
namespace modifier {
inline constexpr std::uint16_t kNone = 0, kShift = 1, kCtrl = 2, kLeftAlt = 4, kRightAlt = 8,
                               kNumLock = 16, kAlt = kLeftAlt | kRightAlt;
}  // namespace modifier

// The part of a keyboard event the mapping reads.
struct KeyEvent {
  enum class Kind { kKeyDown, kText };
  Kind kind = Kind::kKeyDown;
  Key key = Key::kOther;                // key-down: the key
  std::uint16_t mod = modifier::kNone;  // the modifiers held (for text, when it arrived)
  bool repeat = false;                  // key-down: the key's auto-repeat
  std::string text;                     // text: UTF-8
};

// What the window or page itself does with a key the game never sees. A command key held does
// its command once: its auto-repeats are kHeld, which do nothing (and are no one else's).
enum class WindowCommand { kNone, kToggleFullScreen, kToggleSound, kHeld };

struct MappedInput {
  std::vector<KeyText> keys;  // in order; a text event may carry several characters
  WindowCommand command = WindowCommand::kNone;
};

// Key-down yields only the keys that have no text (and Ctrl with a letter); text yields the
// characters, except while Ctrl or the left Alt is held, when the key-down stands for the key.
MappedInput MapKeyEvent(const KeyEvent& event);

}  // namespace quintaro::text_screen
