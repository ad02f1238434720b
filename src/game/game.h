// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game's entry: a whole session from the title to the last screen.
#pragma once

#include "console/console.h"

namespace quintaro {

// A card: rank 1 (ace) to 13 (king), suit 1 hearts, 2 clubs, 3 diamonds or 4 spades.
struct Card {
  int rank;
  int suit;
};

// Where the cards come from. The game's own source draws from the console's generator,
// reseeded from the clock before every card; tests hand in a scripted list.
class CardSource {
 public:
  virtual ~CardSource() = default;
  virtual Card PickCard(Console& con) = 0;
};

// The game's own card draw (DEAL_CAR): an unlimited deck, the generator reseeded from the clock
// before every card.
class ClockSeededCards final : public CardSource {
 public:
  Card PickCard(Console& con) override;
};

// Runs the session. It never returns: every ending throws ProgramEnd (console/program_end.h),
// which the entry point catches. `cards` defaults to the game's own random draw.
[[noreturn]] void RunGame(Console& con, CardSource* cards = nullptr);

}  // namespace quintaro
