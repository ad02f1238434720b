// app_icon ICONS [SCREENSHOTS]: draws the game's icon at every size it is installed at
// (icon_picture.h) with the glyphs baked into the game, as PNG files into ICONS, and the
// pictures of its screens (screen_picture.h) into SCREENSHOTS.
#include <filesystem>
#include <iostream>
#include <string>

#include "app_icon/icon_picture.h"
#include "app_icon/png_writer.h"
#include "app_icon/screen_picture.h"
#include "platform/window/code_page_font.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: app_icon ICONS [SCREENSHOTS]\n";
    return 2;
  }
  const auto write = [](const std::filesystem::path& path, const icon::Picture& picture) {
    if (icon::WriteFile(path.string(), icon::EncodePng(picture.pixels, picture.width, picture.height))) {
      return true;
    }
    std::cerr << "app_icon: cannot write " << path.string() << "\n";
    return false;
  };
  const window::CodePageFont& font = window::BakedFont();
  const icon::Picture card = icon::CardPicture(font);
  for (const icon::IconFile& file : icon::kIconFiles) {
    if (!write(std::filesystem::path(argv[1]) / file.name, icon::IconPicture(card, file.size, file.shape))) {
      return 1;
    }
  }
  if (argc == 3) {
    for (const icon::ScreenFile& file : icon::kScreenFiles) {
      if (!write(std::filesystem::path(argv[2]) / file.name,
                 icon::ScreenPicture(font, file.draw, icon::kScreenScale))) {
        return 1;
      }
    }
  }
  return 0;
}
