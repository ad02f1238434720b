// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The key probe in a pseudo-terminal: the entry's keys first, then one line a key with the bytes
// sent and what the decoder made of them; Ctrl-C ends it with the keypad mode put back.
#include <gtest/gtest.h>

#include <string>

#include "pty_screen.h"

namespace quintaro {
namespace {

TEST(KeyProbe, SaysEachKeyOnALineOfItsOwn) {
  PtyScreen::Options options;
  options.argv = {KEY_PROBE_PATH};
  options.env = {{"TERM", "xterm-256color"}, {"ESCDELAY", "40"}};
  PtyScreen pty(options);
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("Ctrl-C ends"); })) << pty.output();
  // The entry's lines have scrolled away from the screen by now.
  EXPECT_NE(pty.output().find("TERM=xterm-256color, Esc delay 40 ms"), std::string::npos);
  EXPECT_NE(pty.output().find("kcuu1  1b 4f 41  (Esc O A)"), std::string::npos);
  const struct {
    const char* bytes;
    const char* line;
  } kCases[] = {
      {"a", "61  (a)  ->  character 'a' (97)"},
      {"\x1b[A", "1b 5b 41  (Esc [ A)  ->  scan code 72"},
      {"\x1b[24~", "1b 5b 32 34 7e  (Esc [ 2 4 ~)  ->  F12: the sound on or off"},
      {"\x1b[M !!", "1b 5b 4d 20 21 21  (Esc [ M   ! !)  ->  nothing (dropped)"},
  };
  for (const auto& c : kCases) {
    pty.Send(c.bytes);
    EXPECT_TRUE(pty.WaitUntil([&] { return pty.Contains(c.line); })) << "case " << c.line << "\n"
                                                                     << pty.output();
  }
  pty.Send("\x03");
  EXPECT_EQ(pty.WaitExit(), 0);
  EXPECT_NE(pty.output().find("\x1b[?1l"), std::string::npos) << "the keypad mode is left on";
}

}  // namespace
}  // namespace quintaro
