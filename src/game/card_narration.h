// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The card just drawn as the narration tells it: whose hand it lies in, its number there and the
// total the hand shows with it.
#pragma once

#include "console/narration.h"
#include "game/game_state.h"
#include "game/hand_table.h"

namespace quintaro {

// The drawn card (gs.cardRank, gs.cardSuit) shown at `place`, before the game records its value.
NarrationEvent DrawnCardEvent(const GameState& gs, CardPlace place);

}  // namespace quintaro
