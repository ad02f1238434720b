// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The green box with its shadow that the title screen sits in, drawn over the grey frame.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void FRAME_2S_15X62(Console& con) {
  con.SetTextMode();
  DrawShadowedBox(con, {5, 10, 62, 15});
}

}  // namespace quintaro
