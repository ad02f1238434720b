// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The command line: the game itself takes none; these options are the program's.
#pragma once

#include <string>

namespace quintaro {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  bool muted = false;
  bool window = false;       // --window: the VGA window instead of the terminal
  bool words = false;        // --words: the terminal in lines of words, for a screen reader
  bool brief_words = false;  // --words=brief: the same, the fixed explanations said once
  std::string font_path;     // --font FILE: the window's console font
  std::string error;         // what was wrong, for kUsageError
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string UsageText();
std::string VersionText();

}  // namespace quintaro
