// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The waits for the player's keys every phase of a round shares: any key, or one of a few letters
// in either case.
#include "game/round_play.h"

namespace quintaro {

void Game::WaitKey() {
  gs.key = con.WaitAnyKey();
}

void Game::WaitChoiceKey() {
  gs.key = con.WaitChoice();
}

bool Game::KeyIs(char letter) const {
  const char lower = static_cast<char>(letter - 'A' + 'a');
  return gs.key == KeyText(1, letter) || gs.key == KeyText(1, lower);
}

char Game::WaitForLetter(std::string_view letters) {
  for (;;) {
    WaitChoiceKey();
    for (char letter : letters) {
      if (KeyIs(letter)) return letter;
    }
  }
}

}  // namespace quintaro
