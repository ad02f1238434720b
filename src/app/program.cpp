// The program's run from the command line to the exit status.
#include "app/program.h"

#include <clocale>
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/entropy.h"
#include "app/front_end.h"
#include "console/program_end.h"
#include "platform/system_clock.h"

namespace quintaro {
namespace {

int RunGameOn(const FrontEndChoice& choice, const CommandLine& line, const ProgramParts& parts) {
  SystemClock clock;
  Sound sound = parts.open_sound(clock, line.muted);
  std::unique_ptr<FrontEnd> front_end = OpenFrontEnd(choice, clock, sound.toggle_mute);
  if (sound.start) sound.start();  // the device opens beside the game: the title never waits
  Console con(Devices{front_end->display(), front_end->keys(), *sound.tones, clock});
  con.SetRandomState(EntropySeed());
  int status = kExitNormal;
  try {
    parts.run_game(con);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  front_end->Restore();
  if (status == kExitBreak) {
    // The player sees the break on the screen given back, as on the grid a moment ago.
    std::fputs("*Break*\n", stdout);
    std::fflush(stdout);
  }
  return status;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const ProgramParts& parts) {
  std::setlocale(LC_ALL, "");
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Action::kHelp:
      std::fputs(UsageText().c_str(), stdout);
      return kExitNormal;
    case CommandLine::Action::kVersion:
      std::fputs(VersionText().c_str(), stdout);
      return kExitNormal;
    case CommandLine::Action::kUsageError:
      std::fprintf(stderr, "quintaro: %s\n%s", line.error.c_str(), UsageText().c_str());
      return kExitUsage;
    case CommandLine::Action::kRun:
      break;
  }
  const FrontEndChoice choice = ChooseFrontEnd(line);
  if (!choice.refusal.empty()) {
    std::fprintf(stderr, "%s\n", choice.refusal.c_str());
    return kExitCannotRun;
  }
  try {
    return RunGameOn(choice, line, parts);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quintaro: %s\n", error.what());
    return kExitCannotRun;
  }
}

}  // namespace quintaro
