// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The browser's key names, translated by table.
#include "platform/web/web_keys.h"

#include <span>
#include <string>

#include "console/utf8.h"

namespace quintaro::web {
namespace {

using text_screen::Key;
using text_screen::KeyEvent;

// Turns a browser key name into the events that the shared key mapping takes, and asks that
// mapping which page command they make. A name is first sought in a table of named keys; failing
// that, a single character becomes a key-down and a text event, and anything else one key-down of
// no known key. The command lookup builds the same events, so both answers rest on one
// translation.
struct NameRow {
  std::string_view name;
  Key key;
};
constexpr NameRow kNames[] = {
    {"Enter", Key::kEnter},
    {"Backspace", Key::kBackspace},
    {"Tab", Key::kTab},
    {"Escape", Key::kEscape},
    {"Esc", Key::kEscape},
    {"ArrowUp", Key::kUp},
    {"ArrowDown", Key::kDown},
    {"ArrowLeft", Key::kLeft},
    {"ArrowRight", Key::kRight},
    {"Up", Key::kUp},
    {"Down", Key::kDown},
    {"Left", Key::kLeft},
    {"Right", Key::kRight},
    {"Home", Key::kHome},
    {"End", Key::kEnd},
    {"PageUp", Key::kPageUp},
    {"PageDown", Key::kPageDown},
    {"Insert", Key::kInsert},
    {"Delete", Key::kDelete},
    {"Del", Key::kDelete},
    {"F1", Key::kF1},
    {"F2", Key::kF2},
    {"F3", Key::kF3},
    {"F4", Key::kF4},
    {"F5", Key::kF5},
    {"F6", Key::kF6},
    {"F7", Key::kF7},
    {"F8", Key::kF8},
    {"F9", Key::kF9},
    {"F10", Key::kF10},
    {"F11", Key::kF11},
    {"F12", Key::kF12},
};

// One character: a single byte, or one well-formed multi-byte UTF-8 sequence.
bool IsOneCharacter(std::string_view text) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  std::size_t at = 0;
  // Decoding moves `at` past one character, so a longer name such as "Shift" fails: `at` stops at
  // 1 of 5 bytes.
  return DecodeUtf8(bytes, at) && at == bytes.size();
}

Key LetterKey(char ch) {
  if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  if (ch < 'a' || ch > 'z') return Key::kOther;
  // Needs kA to kZ to be consecutive in Key: 'C' is folded to 'c' and gives kA + 2.
  return static_cast<Key>(static_cast<int>(Key::kA) + (ch - 'a'));
}

}  // namespace

std::vector<KeyEvent> WebKeyEvents(std::string_view key_name, std::uint16_t mod, bool repeat) {
  for (const auto& row : kNames) {
    if (row.name == key_name) return {{KeyEvent::Kind::kKeyDown, row.key, mod, repeat, {}}};
  }
  if (!IsOneCharacter(key_name)) return {{KeyEvent::Kind::kKeyDown, Key::kOther, mod, repeat, {}}};
  // The first byte is enough here: a multi-byte character starts outside a to z and gives kOther,
  // while the text event carries it whole, its case kept.
  return {{KeyEvent::Kind::kKeyDown, LetterKey(key_name[0]), mod, repeat, {}},
          {KeyEvent::Kind::kText, Key::kOther, mod, false, std::string(key_name)}};
}

text_screen::WindowCommand WebKeyCommand(std::string_view key_name, std::uint16_t mod,
                                         bool repeat) {
  for (const KeyEvent& event : WebKeyEvents(key_name, mod, repeat)) {
    const text_screen::WindowCommand command = text_screen::MapKeyEvent(event).command;
    // The first event that makes a command decides.
    if (command != text_screen::WindowCommand::kNone) return command;
  }
  return text_screen::WindowCommand::kNone;
}

}  // namespace quintaro::web
