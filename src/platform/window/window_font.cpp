// Choosing the window's font: the one asked for, or the glyphs baked into the program.
#include "platform/window/window_front_end.h"

namespace quintaro::window {

std::optional<CodePageFont> LoadWindowFont(const std::string& font_path, std::string* error) {
  if (font_path.empty()) return BakedFont();
  auto font = LoadPsfFontFile(font_path, error);
  if (!font) return std::nullopt;
  std::string map_error;
  auto mapped = MapCodePage(*font, &map_error);
  if (!mapped && error) *error = font_path + ": " + map_error;
  return mapped;
}

}  // namespace quintaro::window
