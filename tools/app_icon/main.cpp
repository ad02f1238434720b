// app_icon FONT FOLDER: draws the game's icon at every size it is installed at (icon_picture.h)
// with the glyphs of the console font FONT, as PNG files into FOLDER.
#include <filesystem>
#include <iostream>
#include <string>

#include "app_icon/icon_picture.h"
#include "app_icon/png_writer.h"
#include "platform/window/window_front_end.h"

int main(int argc, char** argv) {
  using namespace quintaro;
  if (argc != 3) {
    std::cerr << "usage: app_icon FONT FOLDER\n";
    return 2;
  }
  std::string error;
  const auto font = window::LoadWindowFont(argv[1], &error);
  if (!font) {
    std::cerr << "app_icon: " << error << "\n";
    return 1;
  }
  const icon::Picture card = icon::CardPicture(*font);
  for (const icon::IconFile& file : icon::kIconFiles) {
    const icon::Picture picture = icon::IconPicture(card, file.size, file.shape);
    const std::string path = (std::filesystem::path(argv[2]) / file.name).string();
    if (!icon::WriteFile(path, icon::EncodePng(picture.pixels, picture.width, picture.height))) {
      std::cerr << "app_icon: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
