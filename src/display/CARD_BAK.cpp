// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A face-down card: the card outline around seven stripes, red and grey in turn; it clicks.
#include "display/box.h"
#include "display/display.h"
#include "sound/sounds.h"

namespace quintaro {

void CARD_BAK(Console& con, const float& row, const float& col) {
  const int r = CellOf(row);
  const int c = CellOf(col);
  const Text stripe = Console::RepeatChar(9, kDarkShade);
  DrawCardOutline(con, r, c);
  con.SetColor(4, 0);
  for (int k : {1, 3, 5, 7}) PrintAt(con, r + k, c + 1, stripe);
  con.SetColor(8, 7);
  for (int k : {2, 4, 6}) PrintAt(con, r + k, c + 1, stripe);
  Click(con);
}

}  // namespace quintaro
