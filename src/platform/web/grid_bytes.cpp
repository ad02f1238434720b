// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The grid to bytes and back.
#include "platform/web/grid_bytes.h"

namespace quintaro::web {

// Writes a grid as a flat byte string and reads it back. Both directions keep one layout, four
// bytes per cell in the order of grid.cells and then three for the cursor, so a change to one must
// be made in the other.
std::vector<std::uint8_t> GridBytes(const Grid& grid) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kGridBytes);
  for (const Cell& cell : grid.cells) {
    bytes.insert(bytes.end(), {cell.code, cell.fg, cell.bg, static_cast<std::uint8_t>(cell.blink)});
  }
  bytes.insert(bytes.end(), {static_cast<std::uint8_t>(grid.cursor_shown),
                             static_cast<std::uint8_t>(grid.cursor_row),
                             static_cast<std::uint8_t>(grid.cursor_col)});
  return bytes;
}

std::optional<Grid> GridFromBytes(std::span<const std::uint8_t> bytes) {
  // Checked before any slicing, since the subspans below rely on the full length.
  if (bytes.size() != kGridBytes) return std::nullopt;
  Grid grid;
  for (std::size_t i = 0; i < grid.cells.size(); ++i) {
    // Cell i starts at byte 4 * i, so cell 2 is bytes 8 to 11.
    const auto cell = bytes.subspan(i * kGridCellBytes, kGridCellBytes);
    grid.cells[i] = {cell[0], cell[1], cell[2], cell[3] != 0};
  }
  const auto cursor = bytes.last(3);
  grid.cursor_shown = cursor[0] != 0;
  grid.cursor_row = cursor[1];
  grid.cursor_col = cursor[2];
  return grid;
}

}  // namespace quintaro::web
