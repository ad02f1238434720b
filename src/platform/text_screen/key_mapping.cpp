// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The key tables: scan codes of the keys without a character, and the text keys' code page codes.
#include "platform/text_screen/key_mapping.h"

#include <span>

#include "console/cp437.h"
#include "console/utf8.h"

namespace quintaro::text_screen {
namespace {

struct ScanKeyRow {
  Key key;
  std::uint8_t plain;
  std::uint8_t with_ctrl;  // the scan code while Ctrl is held
};

constexpr ScanKeyRow kCursorKeys[] = {
    {Key::kUp, scan::kUp, scan::kUp},           {Key::kDown, scan::kDown, scan::kDown},
    {Key::kLeft, scan::kLeft, scan::kCtrlLeft}, {Key::kRight, scan::kRight, scan::kCtrlRight},
    {Key::kHome, scan::kHome, scan::kHome},     {Key::kEnd, scan::kEnd, scan::kCtrlEnd},
    {Key::kPageUp, scan::kPgUp, scan::kPgUp},   {Key::kPageDown, scan::kPgDn, scan::kPgDn},
    {Key::kInsert, scan::kIns, scan::kIns},     {Key::kDelete, scan::kDel, scan::kDel},
};

// The keypad without NumLock is a second set of cursor keys.
struct KeypadRow {
  Key keypad;
  Key cursor;
};
constexpr KeypadRow kKeypad[] = {
    {Key::kKeypad8, Key::kUp},     {Key::kKeypad2, Key::kDown},
    {Key::kKeypad4, Key::kLeft},   {Key::kKeypad6, Key::kRight},
    {Key::kKeypad7, Key::kHome},   {Key::kKeypad1, Key::kEnd},
    {Key::kKeypad9, Key::kPageUp}, {Key::kKeypad3, Key::kPageDown},
    {Key::kKeypad0, Key::kInsert}, {Key::kKeypadPeriod, Key::kDelete},
};

struct CharKeyRow {
  Key key;
  char code;
};
constexpr CharKeyRow kControlKeys[] = {
    {Key::kEnter, '\r'}, {Key::kKeypadEnter, '\r'}, {Key::kBackspace, '\b'},
    {Key::kTab, '\t'},   {Key::kEscape, '\x1b'},
};

int Distance(Key from, Key to) {
  return static_cast<int>(to) - static_cast<int>(from);
}

bool IsEnter(Key key) {
  return key == Key::kEnter || key == Key::kKeypadEnter;
}

Key KeypadAsCursorKey(Key key, std::uint16_t mod) {
  if (mod & modifier::kNumLock) return key;
  for (const auto& row : kKeypad) {
    if (row.keypad == key) return row.cursor;
  }
  return key;
}

std::vector<KeyText> MapKeyDown(Key key, std::uint16_t mod) {
  const bool ctrl = mod & modifier::kCtrl;
  key = KeypadAsCursorKey(key, mod);
  for (const auto& row : kCursorKeys) {
    if (row.key == key) return {ScanKey(ctrl ? row.with_ctrl : row.plain)};
  }
  if (key >= Key::kF1 && key <= Key::kF10) {
    return {ScanKey(static_cast<std::uint8_t>(scan::kF1 + Distance(Key::kF1, key)))};
  }
  for (const auto& row : kControlKeys) {
    if (row.key == key) return {KeyText(1, row.code)};
  }
  // Ctrl with a letter is its control code (Ctrl-C 3, Ctrl-U 21); such keys bring no text.
  if (ctrl && !(mod & modifier::kAlt) && key >= Key::kA && key <= Key::kZ) {
    return {KeyText(1, static_cast<char>(Distance(Key::kA, key) + 1))};
  }
  return {};
}

// Typed characters become their code page codes; control codes and characters the code page
// lacks are dropped, so no text can pose as Enter, Esc or Ctrl-C.
std::vector<KeyText> MapText(const std::string& text) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  std::vector<KeyText> keys;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto ch = DecodeUtf8(bytes, at);
    if (!ch) break;
    const auto code = TypedCharacterToCp437(*ch);
    if (code) keys.emplace_back(1, static_cast<char>(*code));
  }
  return keys;
}

}  // namespace

MappedInput MapKeyEvent(const KeyEvent& event) {
  if (event.kind == KeyEvent::Kind::kText) {
    if (event.mod & (modifier::kCtrl | modifier::kLeftAlt)) return {};
    return {MapText(event.text)};
  }
  const bool alt = event.mod & modifier::kAlt;
  if (event.key == Key::kF11 || (alt && IsEnter(event.key))) {
    return {{}, event.repeat ? WindowCommand::kHeld : WindowCommand::kToggleFullScreen};
  }
  if (event.key == Key::kF12) {
    return {{}, event.repeat ? WindowCommand::kHeld : WindowCommand::kToggleSound};
  }
  return {MapKeyDown(event.key, event.mod)};
}

}  // namespace quintaro::text_screen
