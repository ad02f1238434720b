// Choosing the window's font: the one asked for, or the system's console fonts in turn.
#include "platform/window/window_front_end.h"

namespace quintaro::window {
namespace {

std::optional<CodePageFont> LoadOne(const std::string& path, std::string* error) {
  auto font = LoadPsfFontFile(path, error);
  if (!font) return std::nullopt;
  std::string map_error;
  auto mapped = MapCodePage(*font, &map_error);
  if (!mapped && error) *error = path + ": " + map_error;
  return mapped;
}

}  // namespace

std::optional<CodePageFont> LoadWindowFont(const std::string& font_path, std::string* error) {
  if (!font_path.empty()) return LoadOne(font_path, error);
  std::string tried;
  for (const char* path : kSystemFontPaths) {
    std::string one_error;
    if (auto font = LoadOne(path, &one_error)) return font;
    tried += (tried.empty() ? "" : "; ") + one_error;
  }
  if (error) {
    *error = "cannot read a console font (" + tried +
             "); install console-data or give one with --font FILE";
  }
  return std::nullopt;
}

}  // namespace quintaro::window
