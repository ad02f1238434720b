// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game on the real front end and sound, the sound device's first opening held at a gate
// until the test lets it through: a named pipe (QUINTARO_AUDIO_GATE) the opening reads a byte
// from.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "app/program.h"
#include "app/speaker.h"
#include "game/game.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  const char* gate = std::getenv("QUINTARO_AUDIO_GATE");
  auto open_sound = [gate](Clock& clock, bool muted) {
    return OpenSpeakerAfter(clock, muted, [gate] {
      if (gate == nullptr) return;
      const int fd = open(gate, O_RDONLY | O_CLOEXEC);
      char byte = 0;
      if (fd >= 0 && read(fd, &byte, 1) < 0) byte = 0;
      if (fd >= 0) close(fd);
    });
  };
  return RunProgram(argc, argv, ProgramParts{[](Console& con) { RunGame(con); }, open_sound});
}
