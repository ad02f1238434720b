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
    line.action = CommandLine::Action::kUsageError;
    line.error = arg.starts_with("-") ? "unknown option '" + std::string(arg) + "'"
                                      : "unexpected argument '" + std::string(arg) + "'";
    return line;
  }
  return line;
}

std::string UsageText() {
  return "Usage: quintaro [--mute]\n"
         "       quintaro --help | --version\n"
         "\n"
         "Blackjack against a casino dealer on an 80 x 25 colour text screen.\n"
         "\n"
         "  --mute     start with the sound off (F12 turns it off and on while playing)\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n";
}

std::string VersionText() {
  return std::string("quintaro ") + QUINTARO_VERSION + "\n";
}

}  // namespace quintaro
