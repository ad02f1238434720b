// The command line: the game itself takes none; these options are the program's.
#pragma once

#include <string>

namespace quintaro {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  bool muted = false;
  std::string error;  // what was wrong, for kUsageError
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string UsageText();
std::string VersionText();

}  // namespace quintaro
