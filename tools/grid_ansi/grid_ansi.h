// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A grid rendered as text: with ANSI colours for a terminal or `cat`, or plain for messages.
#pragma once

#include <string>

#include "console/screen_types.h"

namespace quintaro {

// Rows `first_row` to `last_row` (1-based, inclusive), one line each, glyphs in UTF-8. Colours
// are SGR codes: foregrounds 0..7 as 30..37 and 8..15 as the bright 90..97, backgrounds as
// 40..47 (each in ANSI's own colour order), blink as 5; every line ends with a reset.
std::string GridToAnsi(const Grid& grid, int first_row = 1, int last_row = kRows);

// The same rows as plain UTF-8 text, without colours.
std::string GridToText(const Grid& grid, int first_row = 1, int last_row = kRows);

// The SGR sequence that selects the colours and blink of `cell`, starting from a reset.
std::string AnsiStyle(const Cell& cell);

}  // namespace quintaro
