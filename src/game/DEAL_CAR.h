// The game's own card draw: an unlimited deck, the generator reseeded from the clock before
// every card.
#pragma once

#include "game/game.h"

namespace quintaro {

class ClockSeededCards final : public CardSource {
 public:
  void PickCard(Console& con, float& rank, float& suit) override;
};

}  // namespace quintaro
