// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Reading the command line, and the texts of --help and --version.
#include "app/command_line.h"

#include <string_view>
#include <utility>

namespace quintaro {
namespace {

// Takes its own copy of the options, so a caller can end parsing with `return Wrong(...)`. Options
// read earlier stay set in the copy, but `RunProgram` acts on `action` first and uses only
// `error`.
CommandLine Wrong(CommandLine line, std::string error) {
  line.action = CommandLine::Action::kUsageError;
  line.error = std::move(error);
  return line;
}

}  // namespace

// Reads from left to right, starting after the program name, and the first help, version or wrong
// argument settles the result: `--help --bogus` shows the help, `--bogus --help` is a usage error.
// Rules about pairs of options wait until the loop is done, so the order of the options doesn't
// matter.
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
    if (arg == "--words" || arg.starts_with("--words=")) {
      // "--words=" is 8 characters long, so `--words=brief` leaves "brief". A bare `--words=`
      // leaves an empty wording, which is refused below.
      const std::string_view wording = arg == "--words" ? "full" : arg.substr(8);
      if (wording != "full" && wording != "brief") {
        return Wrong(
            line, "option '--words' takes 'full' or 'brief', not '" + std::string(wording) + "'");
      }
      line.words = true;
      // Assigned either way, so the last one given wins: `--words=brief --words` ends up with full
      // words.
      line.brief_words = wording == "brief";
      continue;
    }
    if (arg == "--font" || arg.starts_with("--font=")) {
      // The separate form takes the next argument as the path, whatever it starts with, and `++i`
      // keeps the loop from reading it again. `--font` as the last argument and a bare `--font=`
      // both give an empty path and share the error below.
      line.font_path = arg == "--font" ? (i + 1 < argc ? argv[++i] : "") : arg.substr(7);
      if (line.font_path.empty()) return Wrong(line, "option '--font' needs a font file");
      continue;
    }
    // Stops at the first argument not known. A lone "-" counts as an option, an empty argument as
    // an unexpected one.
    return Wrong(line, arg.starts_with("-") ? "unknown option '" + std::string(arg) + "'"
                                            : "unexpected argument '" + std::string(arg) + "'");
  }
  // The font is the window's: in the terminal it would be silently ignored.
  if (!line.font_path.empty() && !line.window) {
    return Wrong(line, "option '--font' is for the window: give it with '--window'");
  }
  // The window draws pictures and words are lines: one game cannot be both.
  if (line.window && line.words) {
    return Wrong(line, "options '--window' and '--words' exclude each other: give one of them");
  }
  // No branch above has touched `action`, so it still has its default, `kRun`.
  return line;
}

// The bug address is joined to its neighbours by the compiler, so its macro must expand to a
// string literal.
std::string UsageText() {
  return "Usage: quintaro [--mute] [--window [--font FILE] | --words[=brief]]\n"
         "       quintaro --help | --version\n"
         "\n"
         "Blackjack against a casino dealer on an 80 x 25 colour text screen.\n"
         "\n"
         "  --mute       start with the sound off (F12 turns it off and on while playing)\n"
         "  --window     play in a window that looks like the VGA text screen (F11 or\n"
         "               Alt-Enter: full screen); without a terminal but with a display,\n"
         "               the window opens by itself\n"
         "  --font FILE  with --window: a PSF console font of 8 x 16 glyphs to draw with\n"
         "               instead of the game's own\n"
         "  --words      play in lines of words, for a screen reader or a braille display\n"
         "               (also with TERM=dumb or QUINTARO_WORDS=1); F4 repeats the\n"
         "               question, F9 says the hands, Ctrl-R the bet and bankroll,\n"
         "               Ctrl-W switches brief and full words; --words=brief starts\n"
         "               in brief words (the fixed explanations said once)\n"
         "  --help       show this help and exit\n"
         "  --version    show the version and exit\n"
         "\n"
         "For a key that does nothing or the wrong thing, send what the key probe prints\n"
         "(the README's \"Reporting bugs\" says how to run it).\n"
         "Report bugs to <" QUINTARO_BUG_ADDRESS ">.\n";
}

// Starts from a `std::string` because two plain literals can't be added with `+`.
std::string VersionText() {
  return std::string("quintaro ") + QUINTARO_VERSION +
         "\n"
         "Copyright (c) 2026 The Quintaro developers.\n"
         "License: MIT <https://spdx.org/licenses/MIT.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace quintaro
