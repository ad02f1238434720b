// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Compact screen checks for tests: texts at places in colours, filled areas, and which cells a
// drawing changed. Each check returns an AssertionResult naming the first cell that differs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <vector>

#include "console/console.h"
#include "console/screen_types.h"

namespace quintaro::test {

struct Pos {
  int row;
  int col;
  friend bool operator==(const Pos&, const Pos&) = default;
};

// Rows top..bottom and columns left..right, both inclusive.
struct Rect {
  int top;
  int left;
  int bottom;
  int right;
  bool Contains(Pos p) const {
    return p.row >= top && p.row <= bottom && p.col >= left && p.col <= right;
  }
};

// `text` (code page 437 codes) from (row, col) rightwards in fg on bg. As with SetColor, a
// foreground of 16 to 31 means colour fg - 16, blinking.
struct TextRun {
  int row;
  int col;
  Text text;
  int fg;
  int bg;
};

// Every cell of `area` holds `code` in fg on bg (fg 16..31 blinking). kAnyBlank accepts code 0
// or 32, the two ways a blank can be written.
inline constexpr int kAnyBlank = -1;
struct Fill {
  Rect area;
  int code;
  int fg;
  int bg;
};

::testing::AssertionResult Shows(const Grid& grid, std::span<const TextRun> runs);
::testing::AssertionResult Shows(const Grid& grid, std::initializer_list<TextRun> runs);
::testing::AssertionResult Filled(const Grid& grid, std::span<const Fill> fills);
::testing::AssertionResult Filled(const Grid& grid, std::initializer_list<Fill> fills);

// The cells that differ between two grids, row by row.
std::vector<Pos> ChangedCells(const Grid& before, const Grid& after);

// The changed cells are exactly the union of `areas`.
::testing::AssertionResult ChangedExactly(const Grid& before, const Grid& after,
                                          std::span<const Rect> areas);
::testing::AssertionResult ChangedExactly(const Grid& before, const Grid& after,
                                          std::initializer_list<Rect> areas);
// No cell outside `areas` changed (cells inside may keep their value).
::testing::AssertionResult ChangedOnlyWithin(const Grid& before, const Grid& after,
                                             std::span<const Rect> areas);
::testing::AssertionResult ChangedOnlyWithin(const Grid& before, const Grid& after,
                                             std::initializer_list<Rect> areas);

// The two grids look the same to the player: equal cells, except that blank cells (codes 0, 32
// and 255, not blinking) need only share their background.
::testing::AssertionResult LookAlike(const Grid& a, const Grid& b);

// The edges of a box over `box`, in fg on bg: double lines (201 205 187 186 200 188) or the
// single lines of a card outline (218 196 191 179 192 217). The inside is not stated.
enum class Lines { kSingle, kDouble };
std::vector<TextRun> Outline(const Rect& box, Lines lines, int fg, int bg);

// The colours last given to SetColor are fg on bg.
::testing::AssertionResult ColoursInForce(const Console& con, int fg, int bg);

// Texts built from character codes: Codes({201, 205, 187}) and Rep(22, 205).
Text Codes(std::initializer_list<int> codes);
Text Rep(int count, int code);

// Clears rows 1 to 24 to blanks in 13 on 5, colours no picture of the game uses, so that every
// cell a drawing writes shows up as changed; the current colours become 13 on 5.
void PaintBackdrop(Console& con);

// The cell a run or fill asks for: `code` in fg on bg, fg 16..31 meaning blink.
Cell MakeCell(int code, int fg, int bg);

}  // namespace quintaro::test
