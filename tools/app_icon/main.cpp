// app_icon FOLDER: draws the game's icon at every size it is installed at (icon_picture.h) with
// the glyphs baked into the game, as PNG files into FOLDER, and its SVG (pixel_icon.h).
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_icon/icon_picture.h"
#include "app_icon/pixel_icon.h"
#include "app_icon/png_writer.h"
#include "platform/window/code_page_font.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  if (argc != 2) {
    std::cerr << "usage: app_icon FOLDER\n";
    return 2;
  }
  const window::CodePageFont& font = window::BakedFont();
  const icon::Picture card = icon::CardPicture(font);
  const auto write = [folder = std::filesystem::path(argv[1])](
                         std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::string path = (folder / name).string();
    if (icon::WriteFile(path, bytes)) return true;
    std::cerr << "app_icon: cannot write " << path << "\n";
    return false;
  };
  for (const icon::IconFile& file : icon::kIconFiles) {
    const icon::Picture picture = icon::DrawIcon(file, card, font);
    if (!write(file.name, icon::EncodePng(picture.pixels, picture.width, picture.height))) return 1;
  }
  const std::string svg =
      icon::PictureSvg(icon::PixelIcon(*icon::PixelLayoutFor(icon::kSvgLayoutSize), font));
  return write(icon::kSvgFile, std::vector<std::uint8_t>(svg.begin(), svg.end())) ? 0 : 1;
}
