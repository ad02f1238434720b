// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// raster_grid FONT SCALE GLYPHS_ON CURSOR_ON: the native rasteriser's picture of the grid read
// from stdin (as the web test build hands it out), scaled by SCALE, as raw RGBA on stdout.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text_screen/font_file.h"
#include "platform/text_screen/vga_raster.h"
#include "platform/web/grid_bytes.h"

// Reads a whole grid from stdin, rasterises it once at the frame's own size and writes each pixel
// SCALE times across and down. The font and the grid are each tested before use; a wrong argument
// count exits with 2, a font or grid that fails with 1. The output is gathered in memory and
// written last, so none of these failures leaves part of a picture on stdout.
int main(int argc, char** argv) {
  using namespace quintaro;
  if (argc != 5) {
    std::cerr << "usage: raster_grid FONT SCALE GLYPHS_ON CURSOR_ON <grid >rgba\n";
    return 2;
  }
  const auto font = text_screen::LoadCodePageFont(argv[1]);
  if (!font) {
    std::cerr << "raster_grid: " << font.error() << "\n";
    return 1;
  }
  const int scale = std::stoi(argv[2]);
  // Only the exact text 1 turns a phase on.
  const BlinkPhase phase{std::string(argv[3]) == "1", std::string(argv[4]) == "1"};
  // This iterator keeps bytes that look like white space, which >> would skip.
  const std::vector<char> in((std::istreambuf_iterator<char>(std::cin)), {});
  const std::vector<std::uint8_t> bytes(in.begin(), in.end());
  const auto grid = web::GridFromBytes(bytes);
  if (!grid) {
    std::cerr << "raster_grid: a grid is " << web::kGridBytes << " bytes\n";
    return 1;
  }

  std::vector<std::uint32_t> frame(text_screen::kFramePixels);
  text_screen::RasteriseGrid(*grid, *font, phase,
                             std::span<std::uint32_t, text_screen::kFramePixels>(frame));
  std::vector<std::uint8_t> out;
  out.reserve(text_screen::kFramePixels * 4 * static_cast<std::size_t>(scale * scale));
  for (int y = 0; y < text_screen::kFrameHeight * scale; ++y) {
    for (int x = 0; x < text_screen::kFrameWidth * scale; ++x) {
      // At scale 2, output columns 6 and 7 both read column 3.
      const std::uint32_t p = frame[static_cast<std::size_t>(y / scale) * text_screen::kFrameWidth +
                                    static_cast<std::size_t>(x / scale)];
      // 0xFF102030 goes out as 10 20 30 FF.
      out.insert(out.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
