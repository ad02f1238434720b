// The five-option panel of the player's first decision.
#include "game/round_play.h"

namespace quintaro {

// Two passes over rows 18 to 22: the second must follow the first, since " =" from column 5 puts
// its sign in column 6, among the blanks after each letter.
void Game::ShowFirstOptions() {
  PrintAt(17, 7, 15, 4, " PLAYERS OPTIONS");
  constexpr std::string_view kOptions[] = {"A   HIT THESE CARDS", "B   STAND PAT      ",
                                           "C   ONE CARD-DOUBLE", "D   SPLIT THIS PAIR",
                                           "E   SPLIT BOTH CARDS"};
  for (int i = 0; i < 5; ++i) PrintAt(18 + i, 4, 15, 4, kOptions[i]);
  for (int i = 0; i < 5; ++i) PrintAt(18 + i, 5, 0, 4, " =");
}

}  // namespace quintaro
