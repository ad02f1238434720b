// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Draws a card face from its rank, suit and corner, through the procedure of its rank.
#include "display/display.h"

namespace quintaro {
namespace {

using CardProcedure = void (*)(Console&, const float&, const float&, const float&, const float&);

struct RankFace {
  float rank;
  CardProcedure draw;
};

constexpr RankFace kFaces[] = {{1, CARD_1},  {2, CARD_2},   {3, CARD_3},   {4, CARD_4},
                               {5, CARD_5},  {6, CARD_6},   {7, CARD_7},   {8, CARD_8},
                               {9, CARD_9},  {10, CARD_10}, {11, CARD_11}, {12, CARD_12},
                               {13, CARD_13}};

}  // namespace

// Each rank is tested for equality on its own, so a rank that is none of 1 to 13 (0, 14, 2.5)
// draws nothing.
void GET_CARD(Console& con, const float& rank, const float& suit, const float& row,
              const float& col) {
  for (const RankFace& face : kFaces) {
    if (rank == face.rank) face.draw(con, rank, suit, row, col);
  }
}

}  // namespace quintaro
