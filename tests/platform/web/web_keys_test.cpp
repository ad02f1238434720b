// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's key names through the one key mapping: the same key texts as the window's.
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro::web {
namespace {

using text_screen::modifier::kCtrl;
using text_screen::modifier::kLeftAlt;
using text_screen::modifier::kNone;
using text_screen::modifier::kRightAlt;
using text_screen::modifier::kShift;

// Runs browser key names through the page's translation and the shared key mapping, then compares
// the resulting key texts and page commands. Press does both for one key: WebKeyEvents turns the
// name into events, MapKeyEvent turns each event into key texts, and WebKeyCommand gives the
// command separately. The two tables of cases check one half of that result each.
struct Mapped {
  std::vector<KeyText> keys;
  text_screen::WindowCommand command = text_screen::WindowCommand::kNone;
};

Mapped Press(const std::string& name, std::uint16_t mod = kNone, bool repeat = false) {
  Mapped out;
  for (const auto& event : WebKeyEvents(name, mod, repeat)) {
    auto mapped = text_screen::MapKeyEvent(event);
    // Texts are appended in event order, so a name that gives no event, or only events without
    // text, leaves the list empty.
    out.keys.insert(out.keys.end(), mapped.keys.begin(), mapped.keys.end());
  }
  out.command = WebKeyCommand(name, mod, repeat);
  return out;
}

// An empty list means that the press types nothing. Ctrl with a letter keeps the low five bits:
// "c" is 0x63 and gives 0x03, "U" is 0x55 and gives 0x15. Right Alt leaves "@" as typed, while
// left Alt with "x" gives nothing.
TEST(WebKeys, NamesToKeyTexts) {
  struct {
    const char* name;
    std::uint16_t mod;
    std::vector<KeyText> keys;
  } cases[] = {
      {"a", kNone, {"a"}},
      {"P", kShift, {"P"}},
      {"5", kNone, {"5"}},
      {" ", kNone, {" "}},
      {"@", kRightAlt, {"@"}},
      {"\xC3\xA9", kNone, {"\x82"}},  // e acute
      {"\xE2\x82\xAC", kNone, {}},    // the euro sign is not in the code page
      {"\xC3(", kNone, {}},           // not one well-formed character
      {"Enter", kNone, {"\r"}},
      {"Backspace", kNone, {"\b"}},
      {"Tab", kNone, {"\t"}},
      {"Escape", kNone, {"\x1b"}},
      {"Esc", kNone, {"\x1b"}},  // the name older browsers give
      {"Del", kNone, {ScanKey(83)}},
      {"Up", kNone, {ScanKey(72)}},
      {"ArrowUp", kNone, {ScanKey(72)}},
      {"ArrowLeft", kCtrl, {ScanKey(115)}},
      {"ArrowRight", kCtrl, {ScanKey(116)}},
      {"End", kCtrl, {ScanKey(117)}},
      {"Home", kNone, {ScanKey(71)}},
      {"PageDown", kNone, {ScanKey(81)}},
      {"Insert", kNone, {ScanKey(82)}},
      {"Delete", kNone, {ScanKey(83)}},
      {"F1", kNone, {ScanKey(59)}},
      {"F10", kNone, {ScanKey(68)}},
      {"c", kCtrl, {"\x03"}},
      {"U", kCtrl | kShift, {"\x15"}},
      {"x", kLeftAlt, {}},
      {"Shift", kShift, {}},
      {"Control", kCtrl, {}},
      {"Unidentified", kNone, {}},
      {"Dead", kNone, {}},
      {"F11", kNone, {}},
      {"F12", kNone, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Press(c.name, c.mod).keys, c.keys) << "key " << c.name;
  }
}

// A repeated press of a command key gives kHeld instead of the toggle, so holding F11 switches
// full screen once and not back and forth. Enter is a command only with left Alt, and repeating an
// ordinary key gives no command.
TEST(WebKeys, PageCommands) {
  using text_screen::WindowCommand;
  struct {
    const char* name;
    std::uint16_t mod;
    bool repeat;
    WindowCommand command;
  } cases[] = {
      {"F11", kNone, false, WindowCommand::kToggleFullScreen},
      {"Enter", kLeftAlt, false, WindowCommand::kToggleFullScreen},
      {"F12", kNone, false, WindowCommand::kToggleSound},
      {"F11", kNone, true, WindowCommand::kHeld},
      {"Enter", kLeftAlt, true, WindowCommand::kHeld},
      {"F12", kNone, true, WindowCommand::kHeld},
      {"Enter", kNone, false, WindowCommand::kNone},
      {"a", kNone, true, WindowCommand::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Press(c.name, c.mod, c.repeat).command, c.command)
        << "key " << c.name << " mod " << c.mod << " repeat " << c.repeat;
  }
}

}  // namespace
}  // namespace quintaro::web
