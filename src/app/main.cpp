// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Quintaro: the game on the terminal, with sound.
#include "app/program.h"
#include "app/speaker.h"
#include "game/game.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  return RunProgram(argc, argv, ProgramParts{[](Console& con) { RunGame(con); }, OpenSpeaker});
}
