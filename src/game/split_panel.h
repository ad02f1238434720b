// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The panel that marks a split on the table: a green wall between the two new hands and the
// option chosen in the bottom band.
#pragma once

#include <string_view>

#include "console/console.h"

namespace quintaro {

void SPLIT_PR(Console& con);  // option D: a true pair
void SPLIT_CD(Console& con);  // option E: any two cards

// The wall and band of both panels, with `choice` (24 characters) beside "OPTION  SELECTED".
void DrawSplitPanel(Console& con, std::string_view choice);

}  // namespace quintaro
