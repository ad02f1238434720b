// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// PNG pictures of the window, written and read by libpng: the screenshot the README shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintaro::window::testing {

// Writes `argb` (0xAARRGGBB, width x height, rows top to bottom) as an 8-bit RGB PNG.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& argb, int width,
              int height);

// Reads a PNG back as 0xFFRRGGBB pixels; false when libpng cannot read it.
bool ReadPng(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height);

}  // namespace quintaro::window::testing
