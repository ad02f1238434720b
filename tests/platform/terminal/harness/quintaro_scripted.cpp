// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game on the real front end and sound, its cards taken from QUINTARO_CARDS ("rank:suit"
// pairs separated by commas), so that an end-to-end session takes the same path every time.
#include <cstdlib>

#include "app/program.h"
#include "app/speaker.h"
#include "game/scripted_cards.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  const char* script = std::getenv("QUINTARO_CARDS");
  ScriptedCards cards = ScriptedCards::Parse(script != nullptr ? script : "");
  return RunProgram(argc, argv,
                    ProgramParts{[&cards](Console& con) { RunGame(con, &cards); }, OpenSpeaker});
}
