// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The card just dealt as the narration tells it: whose hand it goes to, its number there and the
// total the hand shows with it, as the dealing code knows them.
#pragma once

#include "console/narration.h"
#include "game/game_state.h"
#include "game/hand_table.h"

namespace quintaro {

// The drawn card (gs.cardRank, gs.cardSuit) as card `number` of the player's `hand` (the
// player's own or a split hand), before the game records its value.
told::Card PlayerCardEvent(const GameState& gs, const HandTable& hand, int number);
// The drawn card as the dealer's card `number`, before the game records its value.
told::Card DealerCardEvent(const GameState& gs, int number);
// The hole card turned face up; its value was recorded when it was dealt face down.
told::HoleCard HoleCardEvent(const GameState& gs);

}  // namespace quintaro
