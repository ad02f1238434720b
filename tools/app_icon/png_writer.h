// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// PNG files of plain RGB pixels, written with zlib alone, the same bytes on every run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quintaro::icon {

// The PNG file of `argb` (0xAARRGGBB, alpha ignored; width x height, rows top to bottom) as
// 8-bit RGB: no filter, deflated at the highest level, no chunk but the picture's.
std::vector<std::uint8_t> EncodePng(std::span<const std::uint32_t> argb, int width, int height);

// Writes `bytes` to `path`; false when the file cannot be written.
bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quintaro::icon
