// Drawing a card: every card independent of all others, any card can come up again.
#include "game/DEAL_CAR.h"

#include <cmath>

#include "game/round_play.h"

namespace quintaro {

void ClockSeededCards::PickCard(Console& con, float& rank, float& suit) {
  con.SeedRandom(static_cast<double>(con.ClockSeconds()));
  rank = static_cast<float>(std::floor(static_cast<double>(con.NextRandom()) * 13) + 1);
  suit = static_cast<float>(std::floor(static_cast<double>(con.NextRandom()) * 4) + 1);
}

void Game::PickCard(float& rank, float& suit) {
  cards.PickCard(con, rank, suit);
}

}  // namespace quintaro
