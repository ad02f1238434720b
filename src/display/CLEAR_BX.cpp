// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Blanks the six panel lines of the message box in red, leaving its frame.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void CLEAR_BX(Console& con, const float& row, const float& col) {
  const int r = CellOf(row);
  const int c = CellOf(col);
  con.SetColor(4, 4);
  for (int k = 1; k <= 6; ++k) PrintAt(con, r + k, c + 1, Console::RepeatChar(22, 0));
}

}  // namespace quintaro
