// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Choosing the font: the one asked for, or the glyphs baked into the program.
#include "platform/text_screen/font_file.h"

#include "platform/text_screen/psf_font.h"

namespace quintaro::text_screen {

Result<CodePageFont> LoadCodePageFont(const std::string& font_path) {
  if (font_path.empty()) return BakedFont();
  Result<PsfFont> font = LoadPsfFontFile(font_path);
  if (!font) return Failure{font.error()};
  Result<CodePageFont> mapped = MapCodePage(*font);
  if (!mapped) return Failure{font_path + ": " + mapped.error()};
  return mapped;
}

}  // namespace quintaro::text_screen
