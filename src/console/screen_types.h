// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The plain values the text screen is made of: cells, the grid and the key texts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace quintaro {

inline constexpr int kRows = 25;        // rows 1..25; row 25 is never written by the game
inline constexpr int kCols = 80;        // columns 1..80
inline constexpr int kScrollRows = 24;  // the scrolling area is rows 1..24

// Half period of character blink on the original hardware (16 frames at 70 Hz).
inline constexpr double kBlinkHalfPeriodSeconds = 0.229;

// One clock tick of the PC timer: 18.2 ticks per second.
inline constexpr double kTickSeconds = 1.0 / 18.2;

// Colours keep the text screen's own numbering: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 white, 8..15 their bright forms.
struct Cell {
  std::uint8_t code = 32;
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool blink = false;

  friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(std::is_trivially_copyable_v<Cell>);

// Everything a display needs to show: the cells, and the cursor while the line entry waits.
struct Grid {
  std::array<Cell, kRows * kCols> cells{};
  bool cursor_shown = false;
  int cursor_row = 1;  // 1-based; meaningful while cursor_shown
  int cursor_col = 1;
  // The colour the entry types in (0..15): the window's underline cursor shows in it, so it is
  // seen even on a cell whose own colours hide any glyph.
  std::uint8_t cursor_fg = 7;

  Cell& at(int row, int col) { return cells[Index(row, col)]; }
  const Cell& at(int row, int col) const { return cells[Index(row, col)]; }
  static std::size_t Index(int row, int col) {
    return static_cast<std::size_t>(row - 1) * kCols + static_cast<std::size_t>(col - 1);
  }
  friend bool operator==(const Grid&, const Grid&) = default;
};

// Whether any cell of the grid blinks: a front end wakes for the blink only then.
inline bool HasBlinkingCells(const Grid& grid) {
  return std::any_of(grid.cells.begin(), grid.cells.end(), [](const Cell& c) { return c.blink; });
}

// Texts are byte strings of code page 437 codes; they may hold code 0.
using Text = std::string;

// The result of a keyboard poll: empty, one character, or code 0 followed by a scan code.
using KeyText = std::string;

namespace scan {
inline constexpr std::uint8_t kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kHome = 71, kEnd = 79,
                              kPgUp = 73, kPgDn = 81, kIns = 82, kDel = 83, kCtrlLeft = 115,
                              kCtrlRight = 116, kCtrlEnd = 117, kF1 = 59, kF10 = 68;
inline constexpr std::uint8_t kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
                              kF9 = 67, kF11 = 133, kF12 = 134, kCtrlHome = 119, kCtrlPgUp = 132,
                              kCtrlPgDn = 118;
}  // namespace scan

// The key text of a key without a character.
inline KeyText ScanKey(std::uint8_t scan_code) {
  return KeyText{'\0', static_cast<char>(scan_code)};
}

}  // namespace quintaro
