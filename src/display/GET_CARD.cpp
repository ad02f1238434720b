// Draws a card face from its rank, suit and corner.
#include "display/card_face.h"
#include "display/display.h"

namespace quintaro {

// Each rank is tested for equality on its own, so a rank that is none of 1 to 13 (0, 14, 2.5)
// draws nothing.
void GET_CARD(Console& con, const float& rank, const float& suit, const float& row,
              const float& col) {
  for (int k = 1; k <= 13; ++k) {
    if (rank == static_cast<float>(k)) DrawCardFace(con, k, suit, row, col);
  }
}

}  // namespace quintaro
