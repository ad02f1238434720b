// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Keyboard events to the game's key texts, as a table; each physical key is delivered once.
#include "platform/text_screen/key_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintaro::text_screen {
namespace {

// Feeds single keyboard events to MapKeyEvent and checks the key texts and the window command it
// returns. One press can arrive both as a key-down and as a text event, so the table holds both
// halves of some keys and expects just one of them to deliver. Down and Text build the two kinds
// of event, filling KeyEvent in its member order, and Show makes key texts readable in failure
// messages. The second test compares the window commands, including those of held keys.
KeyEvent Down(Key key, std::uint16_t mod = modifier::kNone, bool repeat = false) {
  return {KeyEvent::Kind::kKeyDown, key, mod, repeat, {}};
}
// Carries no key identity, only kOther, so the mapping has to go by the UTF-8 text and the
// modifiers.
KeyEvent Text(std::string text, std::uint16_t mod = modifier::kNone) {
  return {KeyEvent::Kind::kText, Key::kOther, mod, false, std::move(text)};
}

// Puts each key text in brackets as decimal byte values, so control codes can be read: "p" and "5"
// become [112][53], and Enter's "\r" becomes [13]. An empty list gives an empty string.
std::string Show(const std::vector<KeyText>& keys) {
  std::string out;
  for (const auto& k : keys) {
    out += "[";
    for (std::size_t i = 0; i < k.size(); ++i) {
      if (i > 0) out += ' ';
      // Without the cast, byte 0x82 would print as -126 instead of 130 where char is signed.
      out += std::to_string(static_cast<unsigned char>(k[i]));
    }
    out += "]";
  }
  return out;
}

using Keys = std::vector<KeyText>;

// Characters go from UTF-8 to code page 437, so e acute arrives as the single byte 0x82. The heart
// is byte 3 there and the house byte 127, the same as control codes, so both are dropped. Ctrl
// with a letter gives its place in the alphabet: C is 3, U is 21 or 0x15. Shift leaves a cursor
// key's scan code as it is, but Ctrl changes it: Left goes from 75 to 115.
TEST(KeyMapping, EventsToKeyTexts) {
  struct {
    const char* name;
    KeyEvent event;
    // Empty where the event must deliver nothing, for example because the press's other event
    // carries the key, or because the text is malformed.
    Keys keys;
  } cases[] = {
      // Characters come from text, exactly as typed.
      {"text a", Text("a"), {"a"}},
      {"text A", Text("A", modifier::kShift), {"A"}},
      {"text with AltGr", Text("@", modifier::kRightAlt), {"@"}},
      {"text of two characters", Text("p5"), {"p", "5"}},
      {"text e acute", Text("\xC3\xA9"), {"\x82"}},
      {"text pound", Text("\xC2\xA3"), {"\x9C"}},
      {"text outside the code page", Text("\xE2\x82\xAC"), {}},
      {"text heart would pose as Ctrl-C", Text("\xE2\x99\xA5"), {}},
      {"text house would pose as a control code", Text("\xE2\x8C\x82"), {}},
      {"text malformed", Text("\xC3"), {}},
      // Keys that have no text.
      {"Enter", Down(Key::kEnter), {"\r"}},
      {"keypad Enter", Down(Key::kKeypadEnter, modifier::kNumLock), {"\r"}},
      {"Backspace", Down(Key::kBackspace), {"\b"}},
      {"Tab", Down(Key::kTab), {"\t"}},
      {"Esc", Down(Key::kEscape), {"\x1b"}},
      {"Up", Down(Key::kUp), {ScanKey(72)}},
      {"Down", Down(Key::kDown), {ScanKey(80)}},
      {"Left", Down(Key::kLeft), {ScanKey(75)}},
      {"Right", Down(Key::kRight), {ScanKey(77)}},
      {"Home", Down(Key::kHome), {ScanKey(71)}},
      {"End", Down(Key::kEnd), {ScanKey(79)}},
      {"PgUp", Down(Key::kPageUp), {ScanKey(73)}},
      {"PgDn", Down(Key::kPageDown), {ScanKey(81)}},
      {"Ins", Down(Key::kInsert), {ScanKey(82)}},
      {"Del", Down(Key::kDelete), {ScanKey(83)}},
      {"Shift-Left", Down(Key::kLeft, modifier::kShift), {ScanKey(75)}},
      {"Ctrl-Left", Down(Key::kLeft, modifier::kCtrl), {ScanKey(115)}},
      {"Ctrl-Right", Down(Key::kRight, modifier::kCtrl), {ScanKey(116)}},
      {"Ctrl-End", Down(Key::kEnd, modifier::kCtrl), {ScanKey(117)}},
      {"F1", Down(Key::kF1), {ScanKey(59)}},
      {"F5", Down(Key::kF5), {ScanKey(63)}},
      {"F10", Down(Key::kF10), {ScanKey(68)}},
      {"held key repeats", Down(Key::kLeft, modifier::kNone, true), {ScanKey(75)}},
      // The keypad without NumLock is the cursor keys; with it, its digits come as text.
      {"keypad 8", Down(Key::kKeypad8), {ScanKey(72)}},
      {"keypad 2", Down(Key::kKeypad2), {ScanKey(80)}},
      {"keypad 4", Down(Key::kKeypad4), {ScanKey(75)}},
      {"keypad 6", Down(Key::kKeypad6), {ScanKey(77)}},
      {"keypad 7", Down(Key::kKeypad7), {ScanKey(71)}},
      {"keypad 1", Down(Key::kKeypad1), {ScanKey(79)}},
      {"keypad 9", Down(Key::kKeypad9), {ScanKey(73)}},
      {"keypad 3", Down(Key::kKeypad3), {ScanKey(81)}},
      {"keypad 0", Down(Key::kKeypad0), {ScanKey(82)}},
      {"keypad .", Down(Key::kKeypadPeriod), {ScanKey(83)}},
      {"Ctrl keypad 4", Down(Key::kKeypad4, modifier::kCtrl), {ScanKey(115)}},
      {"keypad 5", Down(Key::kKeypad5), {}},
      {"keypad 7 with NumLock", Down(Key::kKeypad7, modifier::kNumLock), {}},
      {"keypad 7 text with NumLock", Text("7", modifier::kNumLock), {"7"}},
      // Ctrl with a letter is its control code from the key-down.
      {"Ctrl-C", Down(Key::kC, modifier::kCtrl), {"\x03"}},
      {"Ctrl-U", Down(Key::kU, modifier::kCtrl), {"\x15"}},
      {"Ctrl-Shift-C", Down(Key::kC, modifier::kCtrl | modifier::kShift), {"\x03"}},
      {"Ctrl-A", Down(Key::kA, modifier::kCtrl), {"\x01"}},
      {"Ctrl-Z", Down(Key::kZ, modifier::kCtrl), {"\x1a"}},
      // No key twice: the other half of each pair above yields nothing.
      {"key-down a", Down(Key::kA), {}},
      {"key-down Shift-a", Down(Key::kA, modifier::kShift), {}},
      {"key-down 5", Down(Key::kOther), {}},
      {"key-down space", Down(Key::kOther), {}},
      {"text c with Ctrl", Text("c", modifier::kCtrl), {}},
      {"text c with right Ctrl", Text("c", modifier::kCtrl), {}},
      {"text x with left Alt", Text("x", modifier::kLeftAlt), {}},
      {"key-down x with left Alt", Down(Key::kX, modifier::kLeftAlt), {}},
      {"key-down c with Ctrl and Alt", Down(Key::kC, modifier::kCtrl | modifier::kLeftAlt), {}},
      {"Shift alone", Down(Key::kOther, modifier::kShift), {}},
      {"Ctrl alone", Down(Key::kOther, modifier::kCtrl), {}},
      {"F11 is the window's", Down(Key::kF11), {}},
      {"F12 is the window's", Down(Key::kF12), {}},
      {"Alt-Enter is the window's", Down(Key::kEnter, modifier::kLeftAlt), {}},
  };
  for (const auto& c : cases) {
    const MappedInput got = MapKeyEvent(c.event);
    EXPECT_EQ(got.keys, c.keys) << "case " << c.name << ": got " << Show(got.keys) << ", expected "
                                << Show(c.keys);
    // Matches the window keys this table uses. The Alt test is a mask, so further modifiers held
    // with Enter make no difference. Alt with keypad Enter also gives a command but is not matched
    // here, so adding that case to this table means widening the condition.
    const bool window_key = c.event.kind == KeyEvent::Kind::kKeyDown &&
                            (c.event.key == Key::kF11 || c.event.key == Key::kF12 ||
                             (c.event.key == Key::kEnter && (c.event.mod & modifier::kAlt)));
    // Any other event, a repeating Left among them, must leave the window alone.
    if (!window_key) {
      EXPECT_EQ(got.command, WindowCommand::kNone) << "case " << c.name;
    }
  }
}

// The first key-down of F11 toggles and its repeats give kHeld, so holding the key does not flip
// the screen back and forth. kHeld also sets a window key's repeat apart from an ordinary one:
// Enter held without Alt gives kNone. Either Alt key works with Enter. Key texts are not compared
// here.
TEST(KeyMapping, WindowCommandsOncePerPress) {
  struct {
    const char* name;
    KeyEvent event;
    WindowCommand command;
  } cases[] = {
      {"F11", Down(Key::kF11), WindowCommand::kToggleFullScreen},
      {"Alt-Enter", Down(Key::kEnter, modifier::kLeftAlt), WindowCommand::kToggleFullScreen},
      {"AltGr-Enter", Down(Key::kEnter, modifier::kRightAlt), WindowCommand::kToggleFullScreen},
      {"Alt-keypad Enter", Down(Key::kKeypadEnter, modifier::kLeftAlt),
       WindowCommand::kToggleFullScreen},
      {"F12", Down(Key::kF12), WindowCommand::kToggleSound},
      {"F11 held", Down(Key::kF11, modifier::kNone, true), WindowCommand::kHeld},
      {"Alt-Enter held", Down(Key::kEnter, modifier::kLeftAlt, true), WindowCommand::kHeld},
      {"F12 held", Down(Key::kF12, modifier::kNone, true), WindowCommand::kHeld},
      {"Enter held", Down(Key::kEnter, modifier::kNone, true), WindowCommand::kNone},
      {"Enter", Down(Key::kEnter), WindowCommand::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MapKeyEvent(c.event).command, c.command) << "case " << c.name;
  }
}

}  // namespace
}  // namespace quintaro::text_screen
