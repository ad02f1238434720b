// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The grid's bytes, as the page's tests read them, give the same grid back.
#include "platform/web/grid_bytes.h"

#include <gtest/gtest.h>

namespace quintaro::web {
namespace {

// Turns a grid into a flat run of bytes and back, checking the layout itself as well as the round
// trip. Each cell takes four bytes: code, foreground, background and blink. The last three bytes
// are the cursor's shown flag, row and column.
TEST(GridBytes, LaysOutCellsRowByRowThenTheCursor) {
  Grid grid;
  grid.at(1, 1) = {'Q', 14, 1, false};
  grid.at(3, 80) = {0xCD, 15, 4, true};
  grid.at(kRows, kCols) = {'Z', 12, 2, false};
  grid.cursor_shown = true;
  grid.cursor_row = 24;
  grid.cursor_col = 61;
  const std::vector<std::uint8_t> bytes = GridBytes(grid);
  ASSERT_EQ(bytes.size(), kGridBytes);
  const auto cell = [&bytes](int row, int col) {
    // Rows and columns count from 1, so cell (3, 80) starts at (2 * 80 + 79) * 4 = 956.
    const std::size_t at =
        (static_cast<std::size_t>(row - 1) * kCols + static_cast<std::size_t>(col - 1)) *
        kGridCellBytes;
    return std::vector<std::uint8_t>(
        bytes.begin() + static_cast<std::ptrdiff_t>(at),
        bytes.begin() + static_cast<std::ptrdiff_t>(at + kGridCellBytes));
  };
  EXPECT_EQ(cell(1, 1), (std::vector<std::uint8_t>{'Q', 14, 1, 0}));
  EXPECT_EQ(cell(3, 80), (std::vector<std::uint8_t>{0xCD, 15, 4, 1}));
  EXPECT_EQ(cell(kRows, kCols), (std::vector<std::uint8_t>{'Z', 12, 2, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 3, bytes.end()),
            (std::vector<std::uint8_t>{1, 24, 61}));

  const std::optional<Grid> back = GridFromBytes(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->cells, grid.cells);
  // The three closing bytes carry no cursor colour, so only these fields are compared.
  EXPECT_EQ(std::tuple(back->cursor_shown, back->cursor_row, back->cursor_col),
            std::tuple(true, 24, 61));
}

TEST(GridBytes, RefusesAnythingButAWholeGrid) {
  const std::vector<std::uint8_t> bytes = GridBytes(Grid{});
  for (const std::size_t size : {std::size_t{0}, kGridBytes - 1, kGridBytes + 1}) {
    std::vector<std::uint8_t> cut = bytes;
    // Growing by one appends a zero byte, so the longer input is a valid grid with one byte too
    // many.
    cut.resize(size);
    EXPECT_FALSE(GridFromBytes(cut).has_value()) << size << " bytes";
  }
}

}  // namespace
}  // namespace quintaro::web
