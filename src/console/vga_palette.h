// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The sixteen text colours as the VGA shows them, for every front end that paints in RGB.
#pragma once

#include <array>
#include <cstdint>

namespace quintaro {

// 0xRRGGBB, in the screen's own numbering (0 black, 1 blue, ... 15 bright white).
inline constexpr std::array<std::uint32_t, 16> kVgaRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace quintaro
