// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// app_icon ICONS [SCREENSHOTS]: draws the game's icon at every size it is installed at
// (icon_picture.h) with the glyphs baked into the game, as PNG files into ICONS, and its SVG
// (pixel_icon.h); and the pictures of its screens (screen_picture.h) into SCREENSHOTS.
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_icon/icon_picture.h"
#include "app_icon/pixel_icon.h"
#include "app_icon/png_writer.h"
#include "app_icon/screen_picture.h"
#include "platform/text_screen/code_page_font.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: app_icon ICONS [SCREENSHOTS]\n";
    return 2;
  }
  const text_screen::CodePageFont& font = text_screen::BakedFont();
  const icon::Picture card = icon::CardPicture(font);
  const auto write = [](const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (icon::WriteFile(path.string(), bytes)) return true;
    std::cerr << "app_icon: cannot write " << path.string() << "\n";
    return false;
  };
  const auto png = [](const icon::Picture& picture) {
    return icon::EncodePng(picture.pixels, picture.width, picture.height);
  };
  const std::filesystem::path icons = argv[1];
  for (const icon::IconFile& file : icon::kIconFiles) {
    if (!write(icons / file.name, png(icon::DrawIcon(file, card, font)))) return 1;
  }
  const std::string svg =
      icon::PictureSvg(icon::PixelIcon(*icon::PixelLayoutFor(icon::kSvgLayoutSize), font));
  if (!write(icons / icon::kSvgFile, std::vector<std::uint8_t>(svg.begin(), svg.end()))) return 1;
  if (argc == 3) {
    for (const icon::ScreenFile& file : icon::kScreenFiles) {
      if (!write(std::filesystem::path(argv[2]) / file.name,
                 png(icon::ScreenPicture(font, file.draw, icon::kScreenScale)))) {
        return 1;
      }
    }
  }
  return 0;
}
