// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The grid as bytes, as the page's tests read it: per cell its code, foreground, background and
// blink, row by row, then whether the cursor is shown, its row and its column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/screen_types.h"

namespace quintaro::web {

inline constexpr std::size_t kGridCellBytes = 4;
inline constexpr std::size_t kGridBytes = std::size_t{kRows} * kCols * kGridCellBytes + 3;

std::vector<std::uint8_t> GridBytes(const Grid& grid);
// The grid back, or nothing when `bytes` is not kGridBytes long.
std::optional<Grid> GridFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace quintaro::web
