// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The window's pictures as PNG files: written by libpng, accepted by pngcheck, read back the same.
#include "png_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/text_screen/code_page_font.h"
#include "platform/text_screen/psf_font.h"
#include "platform/text_screen/vga_raster.h"
#include "psf_fixture.h"

namespace quintaro::window {

using namespace text_screen;
namespace {

// pngcheck's verdict on a file: its exit status, 0 when the file is a valid PNG.
int PngCheck(const std::string& path) {
  const std::string command = std::string(PNGCHECK_PATH) + " -q '" + path + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PngFile : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }
  const std::string path_ = (std::filesystem::temp_directory_path() /
                             ("quintaro_picture_" + std::to_string(::getpid()) + ".png"))
                                .string();
};

TEST_F(PngFile, AFrameOfTheWindowIsAValidPngThatReadsBackTheSame) {
  // Every glyph in every colour pair, as the rasteriser draws them.
  Grid grid;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      grid.at(row, col) = Cell{static_cast<std::uint8_t>(row * 7 + col * 13),
                               static_cast<std::uint8_t>((row + col) % 16),
                               static_cast<std::uint8_t>(row % 8), false};
    }
  }
  const auto psf = ParsePsfFont(text_screen::testing::MakeCodePageFixture());
  ASSERT_TRUE(psf);
  const auto font = MapCodePage(*psf);
  ASSERT_TRUE(font);
  std::vector<std::uint32_t> frame(kFramePixels);
  RasteriseGrid(grid, *font, {}, std::span<std::uint32_t, kFramePixels>(frame));

  ASSERT_TRUE(testing::WritePng(path_, frame, kFrameWidth, kFrameHeight));
  EXPECT_EQ(PngCheck(path_), 0) << "pngcheck rejects " << path_;
  std::vector<std::uint32_t> back;
  int width = 0, height = 0;
  ASSERT_TRUE(testing::ReadPng(path_, back, width, height));
  EXPECT_EQ(width, kFrameWidth);
  EXPECT_EQ(height, kFrameHeight);
  EXPECT_TRUE(back == frame) << "the picture read back differs";
}

// The check is a real one: the same file with its last chunk's checksum zeroed is refused.
TEST_F(PngFile, PngCheckRefusesAPictureWithABadChecksum) {
  const std::vector<std::uint32_t> pixels(16 * 8, 0xFFAA0000u);
  ASSERT_TRUE(testing::WritePng(path_, pixels, 16, 8));
  ASSERT_EQ(PngCheck(path_), 0);
  {
    std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-4, std::ios::end);
    file.write("\0\0\0\0", 4);
  }
  EXPECT_NE(PngCheck(path_), 0);
}

TEST_F(PngFile, WrongSizesWriteNothing) {
  EXPECT_FALSE(testing::WritePng(path_, std::vector<std::uint32_t>(10), 4, 4));
  EXPECT_FALSE(testing::WritePng(path_, {}, 0, 0));
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
}  // namespace quintaro::window
