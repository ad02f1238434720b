// The smaller option panels: hit or stand, and the three options of a split hand.
#include "game/round_play.h"

namespace quintaro {

void Game::ShowHitStandOptions() {
  PrintAt(18, 6, 15, 4, "PLAYERS  OPTIONS");
  PrintAt(20, 4, 15, 4, "A = HIT ME ONCE MORE");
  PrintAt(21, 4, 15, 4, "B = I'LL STAND PAT");
  PrintAt(20, 6, 0, 4, "=");
  PrintAt(21, 6, 0, 4, "=");
}

void Game::ShowSplitHandOptions() {
  PrintAt(17, 6, 15, 4, "PLAYERS  OPTIONS");
  PrintAt(19, 4, 15, 4, "A = HIT ME ONCE MORE");
  PrintAt(20, 4, 15, 4, "B = I'LL STAND PAT");
  PrintAt(21, 4, 15, 4, "C = ONE CARD-DOUBLE");
  for (int row = 19; row <= 21; ++row) PrintAt(row, 6, 0, 4, "=");
}

}  // namespace quintaro
