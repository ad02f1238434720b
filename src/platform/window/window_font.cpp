// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Choosing the window's font: the one asked for, or the glyphs baked into the program.
#include "platform/window/window_front_end.h"

namespace quintaro::window {

Result<CodePageFont> LoadWindowFont(const std::string& font_path) {
  if (font_path.empty()) return BakedFont();
  Result<PsfFont> font = LoadPsfFontFile(font_path);
  if (!font) return Failure{font.error()};
  Result<CodePageFont> mapped = MapCodePage(*font);
  if (!mapped) return Failure{font_path + ": " + mapped.error()};
  return mapped;
}

}  // namespace quintaro::window
