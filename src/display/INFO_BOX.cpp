// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The red message box beside the table: a double frame 24 columns wide and 8 rows high.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void INFO_BOX(Console& con, const float& row, const float& col) {
  DrawBox(con, kDoubleLine, {CellOf(row), CellOf(col), 24, 8}, 15, 4);
}

}  // namespace quintaro
