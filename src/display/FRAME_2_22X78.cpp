// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The light grey screen with its black double frame, under the title, instructions and limits.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void FRAME_2_22X78(Console& con) {
  DrawFramedScreen(con, 0, 7);
}

}  // namespace quintaro
