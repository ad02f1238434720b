// The key tables: scan codes of the keys without a character, and the text keys' code page codes.
#include "platform/window/key_mapping.h"

#include <span>

#include "console/cp437.h"
#include "platform/window/utf8.h"

namespace quintaro::window {
namespace {

struct ScanKeyRow {
  SDL_Keycode key;
  std::uint8_t plain;
  std::uint8_t with_ctrl;  // the scan code while Ctrl is held
};

constexpr ScanKeyRow kCursorKeys[] = {
    {SDLK_UP, scan::kUp, scan::kUp},           {SDLK_DOWN, scan::kDown, scan::kDown},
    {SDLK_LEFT, scan::kLeft, scan::kCtrlLeft}, {SDLK_RIGHT, scan::kRight, scan::kCtrlRight},
    {SDLK_HOME, scan::kHome, scan::kHome},     {SDLK_END, scan::kEnd, scan::kCtrlEnd},
    {SDLK_PAGEUP, scan::kPgUp, scan::kPgUp},   {SDLK_PAGEDOWN, scan::kPgDn, scan::kPgDn},
    {SDLK_INSERT, scan::kIns, scan::kIns},     {SDLK_DELETE, scan::kDel, scan::kDel},
};

// The keypad without NumLock is a second set of cursor keys.
struct KeypadRow {
  SDL_Keycode keypad;
  SDL_Keycode cursor;
};
constexpr KeypadRow kKeypad[] = {
    {SDLK_KP_8, SDLK_UP},          {SDLK_KP_2, SDLK_DOWN},     {SDLK_KP_4, SDLK_LEFT},
    {SDLK_KP_6, SDLK_RIGHT},       {SDLK_KP_7, SDLK_HOME},     {SDLK_KP_1, SDLK_END},
    {SDLK_KP_9, SDLK_PAGEUP},      {SDLK_KP_3, SDLK_PAGEDOWN}, {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
};

struct CharKeyRow {
  SDL_Keycode key;
  char code;
};
constexpr CharKeyRow kControlKeys[] = {
    {SDLK_RETURN, '\r'}, {SDLK_KP_ENTER, '\r'}, {SDLK_BACKSPACE, '\b'},
    {SDLK_TAB, '\t'},    {SDLK_ESCAPE, '\x1b'},
};

bool IsEnter(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

SDL_Keycode KeypadAsCursorKey(SDL_Keycode key, std::uint16_t mod) {
  if (mod & KMOD_NUM) return key;
  for (const auto& row : kKeypad) {
    if (row.keypad == key) return row.cursor;
  }
  return key;
}

std::vector<KeyText> MapKeyDown(SDL_Keycode key, std::uint16_t mod) {
  const bool ctrl = mod & KMOD_CTRL;
  key = KeypadAsCursorKey(key, mod);
  for (const auto& row : kCursorKeys) {
    if (row.key == key) return {ScanKey(ctrl ? row.with_ctrl : row.plain)};
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    return {ScanKey(static_cast<std::uint8_t>(scan::kF1 + (key - SDLK_F1)))};
  }
  for (const auto& row : kControlKeys) {
    if (row.key == key) return {KeyText(1, row.code)};
  }
  // Ctrl with a letter is its control code (Ctrl-C 3, Ctrl-U 21); such keys bring no text.
  if (ctrl && !(mod & KMOD_ALT) && key >= SDLK_a && key <= SDLK_z) {
    return {KeyText(1, static_cast<char>(key - SDLK_a + 1))};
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
    if (event.mod & (KMOD_CTRL | KMOD_LALT)) return {};
    return {MapText(event.text)};
  }
  const bool alt = event.mod & KMOD_ALT;
  if (event.key == SDLK_F11 || (alt && IsEnter(event.key))) {
    return {{}, event.repeat ? WindowCommand::kNone : WindowCommand::kToggleFullScreen};
  }
  if (event.key == SDLK_F12) {
    return {{}, event.repeat ? WindowCommand::kNone : WindowCommand::kToggleSound};
  }
  return {MapKeyDown(event.key, event.mod)};
}

}  // namespace quintaro::window
