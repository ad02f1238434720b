// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Renders grid rows to UTF-8 text, with or without ANSI colours.
#include "grid_ansi/grid_ansi.h"

#include "console/cp437.h"

namespace quintaro {
namespace {

// The text screen numbers its colours blue-green-red (1 blue, 4 red); ANSI numbers them
// red-green-blue (1 red, 4 blue).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool SameStyle(const Cell& a, const Cell& b) {
  return a.fg == b.fg && a.bg == b.bg && a.blink == b.blink;
}

enum class Colours { kNo, kYes };

std::string RenderRows(const Grid& grid, int first_row, int last_row, Colours colours) {
  std::string out;
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell& cell = grid.at(row, col);
      if (colours == Colours::kYes && (col == 1 || !SameStyle(cell, grid.at(row, col - 1)))) {
        out += AnsiStyle(cell);
      }
      out += Cp437ToShownUtf8(cell.code);
    }
    if (colours == Colours::kYes) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace

std::string AnsiStyle(const Cell& cell) {
  const int fg = cell.fg & 15;
  std::string sgr = "\x1b[0;";
  if (cell.blink) sgr += "5;";
  sgr += std::to_string((fg < 8 ? 30 : 90) + kAnsiColour[fg & 7]);
  sgr += ';';
  sgr += std::to_string(40 + kAnsiColour[cell.bg & 7]);
  sgr += 'm';
  return sgr;
}

std::string GridToAnsi(const Grid& grid, int first_row, int last_row) {
  return RenderRows(grid, first_row, last_row, Colours::kYes);
}

std::string GridToText(const Grid& grid, int first_row, int last_row) {
  return RenderRows(grid, first_row, last_row, Colours::kNo);
}

}  // namespace quintaro
