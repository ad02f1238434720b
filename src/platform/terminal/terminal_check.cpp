// The checks made before the terminal is taken over: a terminal on both ends, a known type, and
// colours.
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
  del_curterm(cur_term);
  if (!terminal::DepthForColors(colors)) {
    return Failure{std::string("the game needs a terminal with colours (TERM=") + type +
                   " has none)"};
  }
  return {};
}

}  // namespace quintaro
