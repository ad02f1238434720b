// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's display in front of the web devices.
#include "platform/web/page_display.h"

namespace quintaro::web {

void PageDisplay::Show(const Grid& grid) {
  words_.Flush();
  grid_ = grid;
  ShowGrid();
}

void PageDisplay::SetBlinking(Blinking blinking) {
  blinking_ = blinking;
  ShowGrid();
}

// A cell shown steady is drawn as it is in the blink's visible half.
void PageDisplay::ShowGrid() {
  if (blinking_ == Blinking::kOn) {
    devices_.Show(grid_);
    return;
  }
  Grid steady = grid_;
  for (Cell& cell : steady.cells) cell.blink = false;
  devices_.Show(steady);
}

}  // namespace quintaro::web
