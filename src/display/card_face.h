// The one routine that draws every card face from the label and pip-row tables.
#pragma once

#include "console/console.h"

namespace quintaro {

// Draws the face of `rank` (1 to 13) in `suit` with its top-left corner at (row, col): the
// outline, then the two labels, then the five pip rows. Leaves the suit's pip colours in force.
void DrawCardFace(Console& con, int rank, const float& suit, const float& row, const float& col);

}  // namespace quintaro
