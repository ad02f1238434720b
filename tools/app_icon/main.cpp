// app_icon FOLDER: draws the game's icon at every size it is installed at (icon_picture.h) with
// the glyphs baked into the game, as PNG files into FOLDER.
#include <filesystem>
#include <iostream>
#include <string>

#include "app_icon/icon_picture.h"
#include "app_icon/png_writer.h"
#include "platform/window/code_page_font.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  if (argc != 2) {
    std::cerr << "usage: app_icon FOLDER\n";
    return 2;
  }
  const icon::Picture card = icon::CardPicture(window::BakedFont());
  for (const icon::IconFile& file : icon::kIconFiles) {
    const icon::Picture picture = icon::IconPicture(card, file.size, file.shape);
    const std::string path = (std::filesystem::path(argv[1]) / file.name).string();
    if (!icon::WriteFile(path, icon::EncodePng(picture.pixels, picture.width, picture.height))) {
      std::cerr << "app_icon: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
