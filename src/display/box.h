// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The pieces every picture of the table is built of: single-line card outlines and double-line
// frames around blank cells, the light-shade shadow, and a line printed at a place.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "display/display.h"

namespace quintaro {

// The six characters of a box outline, as one table row per line style.
struct BoxLines {
  std::uint8_t top_left;
  std::uint8_t horizontal;
  std::uint8_t top_right;
  std::uint8_t vertical;
  std::uint8_t bottom_left;
  std::uint8_t bottom_right;
};
inline constexpr BoxLines kSingleLine{218, 196, 191, 179, 192, 217};
inline constexpr BoxLines kDoubleLine{201, 205, 187, 186, 200, 188};

// A box by its top-left corner and its outer size, edges included.
struct Box {
  int row;
  int col;
  int width;
  int height;
};

// A card picture, face or back, is 9 rows by 11 columns.
inline constexpr int kCardWidth = 11;
inline constexpr int kCardHeight = 9;

// A row or column the display's procedures are handed as a number, as the whole cell it names.
inline int CellOf(const float& position) {
  return static_cast<int>(position);
}

// Moves to (row, col) and prints `text` as a whole line.
void PrintAt(Console& con, int row, int col, std::string_view text);

// In fg on bg: the top edge, each inner row as an edge, blank cells (code 0) and an edge, and
// the bottom edge, one whole line each, top to bottom.
void DrawBox(Console& con, const BoxLines& lines, const Box& box, int fg, int bg);

// The outline of a card with its blank inside, bright white on black.
void DrawCardOutline(Console& con, int row, int col);

// A black-on-green double frame with its dark shadow: the box moved one row down and one
// column right, of which only the part outside the box is drawn. Leaves 8 on 0 in force.
void DrawShadowedBox(Console& con, const Box& box);

// The whole-screen frame of the screens outside a hand: rows 1 to 24 cleared in fg on bg and a
// double frame over rows 2 to 23, columns 2 to 79.
void DrawFramedScreen(Console& con, int fg, int bg);

}  // namespace quintaro
