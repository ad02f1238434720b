// Reading the command line, and the texts of --help and --version.
#include "app/command_line.h"

#include <string_view>

namespace quintaro {

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::kHelp;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::kVersion;
      return line;
    }
    if (arg == "--mute") {
      line.muted = true;
      continue;
    }
    if (arg == "--window") {
      line.window = true;
      continue;
    }
    if (arg == "--words") {
      line.words = true;
      continue;
    }
    if (arg == "--font" || arg.starts_with("--font=")) {
      if (arg == "--font" && i + 1 == argc) {
        line.action = CommandLine::Action::kUsageError;
        line.error = "option '--font' needs a font file";
        return line;
      }
      line.font_path = arg == "--font" ? argv[++i] : std::string(arg.substr(7));
      continue;
    }
    line.action = CommandLine::Action::kUsageError;
    line.error = arg.starts_with("-") ? "unknown option '" + std::string(arg) + "'"
                                      : "unexpected argument '" + std::string(arg) + "'";
    return line;
  }
  return line;
}

std::string UsageText() {
  return "Usage: quintaro [--mute] [--window [--font FILE] | --words]\n"
         "       quintaro --help | --version\n"
         "\n"
         "Blackjack against a casino dealer on an 80 x 25 colour text screen.\n"
         "\n"
         "  --mute     start with the sound off (F12 turns it off and on while playing)\n"
         "  --window   play in a window that looks like the VGA text screen (F11 or\n"
         "             Alt-Enter: full screen); without a terminal but with a display,\n"
         "             the window opens by itself\n"
         "  --font FILE  the window's PSF console font (default: the system's\n"
         "             default8x16.psf.gz, else FullGreek-VGA16.psf.gz)\n"
         "  --words    play in lines of words, for a screen reader or a braille display\n"
         "             (also with TERM=dumb or QUINTARO_WORDS=1); F4 repeats the\n"
         "             question, F9 says the hands, Ctrl-R the bet and bankroll\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n";
}

std::string VersionText() {
  return std::string("quintaro ") + QUINTARO_VERSION + "\n";
}

}  // namespace quintaro
