// Keyboard events to the game's key texts, as a table; each physical key is delivered once.
#include "platform/window/key_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintaro::window {
namespace {

// Checks MapKeyEvent one event at a time: Down and Text build the two kinds of event by hand, and
// two tables set the expected result beside each. The first table compares the key texts, and
// requires that events which aren't the window's own carry no command; the second compares only
// the command. A typed character can show up both as a key-down and as text, so rows cover both
// halves and let just one of them yield a key.
KeyEvent Down(SDL_Keycode key, std::uint16_t mod = KMOD_NONE, bool repeat = false) {
  return {KeyEvent::Kind::kKeyDown, key, mod, repeat, {}};
}
// The key is SDLK_UNKNOWN, so the mapping has only the characters and the modifiers to go by. The
// modifiers matter: "c" with either Ctrl must yield nothing, while "@" with right Alt must still
// come through.
KeyEvent Text(std::string text, std::uint16_t mod = KMOD_NONE) {
  return {KeyEvent::Kind::kText, SDLK_UNKNOWN, mod, false, std::move(text)};
}

// Prints byte values because control codes and code page bytes would be illegible in a failure
// message. The keys "p" and "5" give "[112][53]"; an empty list gives an empty string.
std::string Show(const std::vector<KeyText>& keys) {
  std::string out;
  for (const auto& k : keys) {
    out += "[";
    for (std::size_t i = 0; i < k.size(); ++i) {
      if (i > 0) out += ' ';
      // The cast keeps bytes above 127 positive: where char is signed, "\x82" would print as -126
      // instead of 130.
      out += std::to_string(static_cast<unsigned char>(k[i]));
    }
    out += "]";
  }
  return out;
}

using Keys = std::vector<KeyText>;

// For Ctrl with a letter the expected byte is the letter's place in the alphabet: U is the 21st,
// hence 0x15, and Z the 26th, hence 0x1a. An empty list means the game must get nothing from that
// event.
TEST(KeyMapping, EventsToKeyTexts) {
  struct {
    const char* name;
    KeyEvent event;
    Keys keys;
  } cases[] = {
      // Characters come from text, exactly as typed.
      {"text a", Text("a"), {"a"}},
      {"text A", Text("A", KMOD_SHIFT | KMOD_CAPS), {"A"}},
      {"text with AltGr", Text("@", KMOD_RALT), {"@"}},
      {"text of two characters", Text("p5"), {"p", "5"}},
      {"text e acute", Text("\xC3\xA9"), {"\x82"}},
      {"text pound", Text("\xC2\xA3"), {"\x9C"}},
      {"text outside the code page", Text("\xE2\x82\xAC"), {}},
      {"text heart would pose as Ctrl-C", Text("\xE2\x99\xA5"), {}},
      {"text house would pose as a control code", Text("\xE2\x8C\x82"), {}},
      {"text malformed", Text("\xC3"), {}},
      // Keys that have no text.
      {"Enter", Down(SDLK_RETURN), {"\r"}},
      {"keypad Enter", Down(SDLK_KP_ENTER, KMOD_NUM), {"\r"}},
      {"Backspace", Down(SDLK_BACKSPACE), {"\b"}},
      {"Tab", Down(SDLK_TAB), {"\t"}},
      {"Esc", Down(SDLK_ESCAPE), {"\x1b"}},
      {"Up", Down(SDLK_UP), {ScanKey(72)}},
      {"Down", Down(SDLK_DOWN), {ScanKey(80)}},
      {"Left", Down(SDLK_LEFT), {ScanKey(75)}},
      {"Right", Down(SDLK_RIGHT), {ScanKey(77)}},
      {"Home", Down(SDLK_HOME), {ScanKey(71)}},
      {"End", Down(SDLK_END), {ScanKey(79)}},
      {"PgUp", Down(SDLK_PAGEUP), {ScanKey(73)}},
      {"PgDn", Down(SDLK_PAGEDOWN), {ScanKey(81)}},
      {"Ins", Down(SDLK_INSERT), {ScanKey(82)}},
      {"Del", Down(SDLK_DELETE), {ScanKey(83)}},
      {"Shift-Left", Down(SDLK_LEFT, KMOD_LSHIFT), {ScanKey(75)}},
      {"Ctrl-Left", Down(SDLK_LEFT, KMOD_LCTRL), {ScanKey(115)}},
      {"Ctrl-Right", Down(SDLK_RIGHT, KMOD_RCTRL), {ScanKey(116)}},
      {"Ctrl-End", Down(SDLK_END, KMOD_LCTRL), {ScanKey(117)}},
      {"F1", Down(SDLK_F1), {ScanKey(59)}},
      {"F5", Down(SDLK_F5), {ScanKey(63)}},
      {"F10", Down(SDLK_F10), {ScanKey(68)}},
      {"held key repeats", Down(SDLK_LEFT, KMOD_NONE, true), {ScanKey(75)}},
      // The keypad without NumLock is the cursor keys; with it, its digits come as text.
      {"keypad 8", Down(SDLK_KP_8), {ScanKey(72)}},
      {"keypad 2", Down(SDLK_KP_2), {ScanKey(80)}},
      {"keypad 4", Down(SDLK_KP_4), {ScanKey(75)}},
      {"keypad 6", Down(SDLK_KP_6), {ScanKey(77)}},
      {"keypad 7", Down(SDLK_KP_7), {ScanKey(71)}},
      {"keypad 1", Down(SDLK_KP_1), {ScanKey(79)}},
      {"keypad 9", Down(SDLK_KP_9), {ScanKey(73)}},
      {"keypad 3", Down(SDLK_KP_3), {ScanKey(81)}},
      {"keypad 0", Down(SDLK_KP_0), {ScanKey(82)}},
      {"keypad .", Down(SDLK_KP_PERIOD), {ScanKey(83)}},
      {"Ctrl keypad 4", Down(SDLK_KP_4, KMOD_LCTRL), {ScanKey(115)}},
      {"keypad 5", Down(SDLK_KP_5), {}},
      {"keypad 7 with NumLock", Down(SDLK_KP_7, KMOD_NUM), {}},
      {"keypad 7 text with NumLock", Text("7", KMOD_NUM), {"7"}},
      // Ctrl with a letter is its control code from the key-down.
      {"Ctrl-C", Down(SDLK_c, KMOD_LCTRL), {"\x03"}},
      {"Ctrl-U", Down(SDLK_u, KMOD_RCTRL), {"\x15"}},
      {"Ctrl-Shift-C", Down(SDLK_c, KMOD_LCTRL | KMOD_LSHIFT), {"\x03"}},
      {"Ctrl-A", Down(SDLK_a, KMOD_LCTRL), {"\x01"}},
      {"Ctrl-Z", Down(SDLK_z, KMOD_LCTRL), {"\x1a"}},
      // No key twice: the other half of each pair above yields nothing.
      {"key-down a", Down(SDLK_a), {}},
      {"key-down Shift-a", Down(SDLK_a, KMOD_LSHIFT), {}},
      {"key-down 5", Down(SDLK_5), {}},
      {"key-down space", Down(SDLK_SPACE), {}},
      {"text c with Ctrl", Text("c", KMOD_LCTRL), {}},
      {"text c with right Ctrl", Text("c", KMOD_RCTRL), {}},
      {"text x with left Alt", Text("x", KMOD_LALT), {}},
      {"key-down x with left Alt", Down(SDLK_x, KMOD_LALT), {}},
      {"key-down c with Ctrl and Alt", Down(SDLK_c, KMOD_LCTRL | KMOD_LALT), {}},
      {"Shift alone", Down(SDLK_LSHIFT, KMOD_LSHIFT), {}},
      {"Ctrl alone", Down(SDLK_LCTRL, KMOD_LCTRL), {}},
      {"F11 is the window's", Down(SDLK_F11), {}},
      {"F12 is the window's", Down(SDLK_F12), {}},
      {"Alt-Enter is the window's", Down(SDLK_RETURN, KMOD_LALT), {}},
  };
  for (const auto& c : cases) {
    const MappedInput got = MapKeyEvent(c.event);
    // Grouping and order count as well as the bytes: the text "p5" must come out as two keys, "p"
    // before "5".
    EXPECT_EQ(got.keys, c.keys) << "case " << c.name << ": got " << Show(got.keys) << ", expected "
                                << Show(c.keys);
    // These keys are exempt from the check below because a first press of them does carry a
    // command, which the next test compares. KMOD_ALT matches either Alt key. Keypad Enter isn't
    // in the condition, so a row for it with Alt would fail here and belongs in the other table.
    const bool window_key = c.event.kind == KeyEvent::Kind::kKeyDown &&
                            (c.event.key == SDLK_F11 || c.event.key == SDLK_F12 ||
                             (c.event.key == SDLK_RETURN && (c.event.mod & KMOD_ALT)));
    if (!window_key) {
      EXPECT_EQ(got.command, WindowCommand::kNone) << "case " << c.name;
    }
  }
}

// The held rows differ from the plain ones only in the repeat flag, so a key kept down toggles
// once and not at every repeat. Either Alt counts with Enter, even though right Alt also serves
// for typing characters.
TEST(KeyMapping, WindowCommandsOncePerPress) {
  struct {
    const char* name;
    KeyEvent event;
    WindowCommand command;
  } cases[] = {
      {"F11", Down(SDLK_F11), WindowCommand::kToggleFullScreen},
      {"Alt-Enter", Down(SDLK_RETURN, KMOD_LALT), WindowCommand::kToggleFullScreen},
      {"AltGr-Enter", Down(SDLK_RETURN, KMOD_RALT), WindowCommand::kToggleFullScreen},
      {"Alt-keypad Enter", Down(SDLK_KP_ENTER, KMOD_LALT), WindowCommand::kToggleFullScreen},
      {"F12", Down(SDLK_F12), WindowCommand::kToggleSound},
      {"F11 held", Down(SDLK_F11, KMOD_NONE, true), WindowCommand::kNone},
      {"F12 held", Down(SDLK_F12, KMOD_NONE, true), WindowCommand::kNone},
      {"Enter", Down(SDLK_RETURN), WindowCommand::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MapKeyEvent(c.event).command, c.command) << "case " << c.name;
  }
}

}  // namespace
}  // namespace quintaro::window
