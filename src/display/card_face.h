// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one routine that draws every card face from the label and pip-row tables.
#pragma once

#include "console/card_types.h"
#include "console/console.h"

namespace quintaro {

// The suit a card procedure's number stands for: any number other than 2, 3 and 4 is hearts.
Suit SuitOf(const float& suit);

// Draws the face of `rank` (1 to 13) in `suit` with its top-left corner at (row, col): the
// outline, then the two labels, then the five pip rows. Leaves the suit's pip colours in force.
void DrawCardFace(Console& con, int rank, Suit suit, int row, int col);

}  // namespace quintaro
