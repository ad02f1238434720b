// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Box outlines, shadows and the framed screen, shared by every framed picture.
#include "display/box.h"

namespace quintaro {
namespace {

// The width counts both end characters, so a width of 24 gives 22 fill characters between them.
Text EdgeLine(int width, std::uint8_t left, std::uint8_t fill, std::uint8_t right) {
  return Console::CharText(left) + Console::RepeatChar(width - 2, fill) + Console::CharText(right);
}

}  // namespace

void PrintAt(Console& con, int row, int col, std::string_view text) {
  con.Locate(row, col);
  con.PrintLine(text);
}

// The colours stay set afterwards, and TABLE relies on that when it prints its titles into a box
// just drawn.
void DrawBox(Console& con, const BoxLines& lines, const Box& box, int fg, int bg) {
  con.SetColor(fg, bg);
  PrintAt(con, box.row, box.col,
          EdgeLine(box.width, lines.top_left, lines.horizontal, lines.top_right));
  const Text inner = EdgeLine(box.width, lines.vertical, 0, lines.vertical);
  // The top and bottom rows are left out: a box at row 20 with height 4 gets inner rows 21 and 22.
  for (int row = box.row + 1; row < box.row + box.height - 1; ++row) {
    PrintAt(con, row, box.col, inner);
  }
  PrintAt(con, box.row + box.height - 1, box.col,
          EdgeLine(box.width, lines.bottom_left, lines.horizontal, lines.bottom_right));
}

void DrawCardOutline(Console& con, int row, int col) {
  DrawBox(con, kSingleLine, {row, col, kCardWidth, kCardHeight}, 15, 0);
}

void DrawShadowedBox(Console& con, const Box& box) {
  DrawBox(con, kDoubleLine, box, 0, 2);
  con.SetColor(8, 0);
  const int bottom = box.row + box.height - 1;
  const int right = box.col + box.width - 1;
  // For the box {5, 10, 62, 15}, bottom is 19 and right is 71, so this strip fills column 72 from
  // row 6 to row 19.
  for (int row = box.row + 1; row <= bottom; ++row) {
    PrintAt(con, row, right + 1, Console::CharText(kLightShade));
  }
  // Starting one column in at full width, the strip ends under the right-hand one and closes the
  // corner: columns 11 to 72 of row 20 in that example.
  PrintAt(con, bottom + 1, box.col + 1, Console::RepeatChar(box.width, kLightShade));
}

void DrawFramedScreen(Console& con, int fg, int bg) {
  con.SetTextMode();
  con.SetColor(fg, bg);
  con.ClearScreen();
  DrawBox(con, kDoubleLine, {2, 2, 78, 22}, fg, bg);
}

}  // namespace quintaro
