// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The checks made before the terminal is taken over: a terminal on both ends, a known type,
// cursor addressing and colours.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/terminal/palette.h"
#include "platform/terminal/terminal_front_end.h"

namespace quintaro {

Result<void> CheckTerminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    return Failure{"the game needs an interactive terminal (stdin and stdout must be one)"};
  }
  const char* type = std::getenv("TERM");
  int error = 0;
  if (type == nullptr || *type == '\0' || setupterm(type, STDOUT_FILENO, &error) != 0) {
    return Failure{std::string("unknown terminal type \"") + (type ? type : "") +
                   "\"; set TERM to the terminal's type"};
  }
  const int colors = tigetnum("colors");
  // "cup" is a string capability: terminfo answers null where the terminal lacks it.
  const bool addressable = tigetstr("cup") != nullptr;
  del_curterm(cur_term);
  // Words need neither: the refusal says where the game plays there.
  if (!addressable) {
    return Failure{std::string("the game needs a terminal that can place the cursor (TERM=") +
                   type + " cannot); quintaro --words plays in lines there"};
  }
  if (!terminal::DepthForColors(colors)) {
    return Failure{std::string("the game needs a terminal with colours (TERM=") + type +
                   " has none); quintaro --words plays without them"};
  }
  return {};
}

}  // namespace quintaro
