// The game's entry: a whole session from the title to the last screen.
#pragma once

#include "console/console.h"

namespace quintaro {

// Where the cards come from. The game's own source draws from the console's generator,
// reseeded from the clock before every card; tests hand in a scripted list.
class CardSource {
 public:
  virtual ~CardSource() = default;
  virtual void PickCard(Console& con, float& rank, float& suit) = 0;
};

// The game's own card draw (DEAL_CAR): an unlimited deck, the generator reseeded from the clock
// before every card.
class ClockSeededCards final : public CardSource {
 public:
  void PickCard(Console& con, float& rank, float& suit) override;
};

// Runs the session. It never returns: every ending throws ProgramEnd (console/program_end.h),
// which the entry point catches. `cards` defaults to the game's own random draw.
[[noreturn]] void RunGame(Console& con, CardSource* cards = nullptr);

}  // namespace quintaro
