// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The black screen with its green double frame, under the closing screens.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void BORDER_2(Console& con) {
  DrawFramedScreen(con, 2, 0);
}

}  // namespace quintaro
