// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The green box with its shadow that carries the instructions and the closing texts.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void INST_BOX(Console& con) {
  con.SetTextMode();
  DrawShadowedBox(con, {4, 5, 72, 17});
}

}  // namespace quintaro
