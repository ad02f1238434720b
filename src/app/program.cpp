// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The program's run from the command line to the exit status.
#include "app/program.h"

#include <poll.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "app/command_line.h"
#include "app/entropy.h"
#include "app/front_end.h"
#include "console/program_end.h"
#include "console/session.h"
#include "platform/system_clock.h"

namespace quintaro {
namespace {

// How long the ending waits for the sound's thread to close the device. A healthy sound server
// takes a few milliseconds; one that stopped answering would hold the process for as long as
// it sleeps.
constexpr double kSoundStopSeconds = 0.05;

// Whether `out` takes a line within a moment: a terminal whose reader has stopped would hold
// the ending in the write.
bool TakesALine(std::FILE* out) {
  constexpr int kWaitMs = 200;
  pollfd fd{fileno(out), POLLOUT, 0};
  return poll(&fd, 1, kWaitMs) == 1 && (fd.revents & POLLOUT) != 0;
}

// Writes `text` to `out` and makes sure it got there: one line on stderr when it did not.
bool Write(const std::string& text, std::FILE* out, const char* what) {
  errno = 0;
  const bool written = std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0;
  if (!written) {
    const int error = errno;
    std::fprintf(stderr, "quintaro: cannot write the %s: %s\n", what,
                 error != 0 ? std::strerror(error) : "write error");
  }
  return written;
}

int RunGameOn(const FrontEndChoice& choice, const CommandLine& line, const ProgramParts& parts) {
  SystemClock clock;
  Sound sound = parts.open_sound(clock, line.muted);
  Result<std::unique_ptr<FrontEnd>> opened = OpenFrontEnd(choice, clock, sound.toggle_mute);
  if (!opened) {
    std::fprintf(stderr, "quintaro: %s\n", opened.error().c_str());
    return kExitCannotRun;
  }
  const std::unique_ptr<FrontEnd>& front_end = *opened;
  if (sound.start) sound.start();  // the device opens beside the game: the title never waits
  const SessionEnd end = RunSession(
      Devices{front_end->display(), front_end->keys(), *sound.tones, clock, front_end->narration()},
      EntropySeed(), parts.run_game);
  const int status = end.status;
  const char* reason = end.reason;
  front_end->ShowLast(end.last);
  const bool screen_kept = front_end->Restore();
  if (reason != nullptr && TakesALine(stderr)) std::fprintf(stderr, "quintaro: %s\n", reason);
  if (status == kExitBreak && !screen_kept && TakesALine(stdout)) {
    // The grid with the break went away with the alternate screen or the window: the player
    // sees it once more on the screen given back.
    std::fputs("*Break*\n", stdout);
    std::fflush(stdout);
  }
  if (sound.stop && !sound.stop(kSoundStopSeconds)) {
    // The terminal or window is given back and everything is said: the process leaves the
    // sound library where it hangs, and the operating system closes the device.
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const ProgramParts& parts) {
  std::setlocale(LC_ALL, "");
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Action::kHelp:
      return Write(UsageText(), stdout, "help") ? kExitNormal : kExitCannotRun;
    case CommandLine::Action::kVersion:
      return Write(VersionText(), stdout, "version") ? kExitNormal : kExitCannotRun;
    case CommandLine::Action::kUsageError:
      // One line, and where the whole usage is.
      return Write("quintaro: " + line.error + " (quintaro --help shows the usage)\n", stderr,
                   "usage")
                 ? kExitUsage
                 : kExitCannotRun;
    case CommandLine::Action::kRun:
      break;
  }
  const FrontEndChoice choice = ChooseFrontEnd(line);
  if (!choice.refusal.empty()) {
    std::fprintf(stderr, "quintaro: %s\n", choice.refusal.c_str());
    return kExitCannotRun;
  }
  // The devices answer their failures with a result; what comes this way is the standard
  // library's own (memory, a thread refused), after the front end was given back.
  try {
    return RunGameOn(choice, line, parts);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quintaro: %s\n", error.what());
    return kExitCannotRun;
  }
}

}  // namespace quintaro
