// Draws a card face by handing its rank to the face procedure of that rank.
#include "display/display.h"

namespace quintaro {
namespace {

using FaceProcedure = void (*)(Console&, const float&, const float&, const float&, const float&);
constexpr FaceProcedure kFaces[13] = {CARD_1, CARD_2, CARD_3,  CARD_4,  CARD_5,  CARD_6, CARD_7,
                                      CARD_8, CARD_9, CARD_10, CARD_11, CARD_12, CARD_13};

}  // namespace

// Each rank is tested for equality on its own, so a rank that is none of 1 to 13 (0, 14, 2.5)
// draws nothing.
void GET_CARD(Console& con, const float& rank, const float& suit, const float& row,
              const float& col) {
  for (int k = 1; k <= 13; ++k) {
    if (rank == static_cast<float>(k)) kFaces[k - 1](con, rank, suit, row, col);
  }
}

}  // namespace quintaro
