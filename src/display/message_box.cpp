// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The message box of the end of a hand: the red box shortened to two lines, rows 20 to 23.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void ShortenMessageBox(Console& con) {
  con.SetColor(2, 2);
  for (int row = 16; row <= 19; ++row) PrintAt(con, row, 2, Console::RepeatChar(24, ' '));
  DrawBox(con, kDoubleLine, {20, 2, 24, 4}, 15, 4);
}

}  // namespace quintaro
