// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The code page's 256 glyphs, 16 rows of 8 pixels each, baked from a console font by
// tools/web_font into baked_font_rows.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "platform/text_screen/code_page_font.h"

namespace quintaro::text_screen {

extern const std::array<std::array<std::uint8_t, kGlyphHeight>, 256> kBakedFontRows;

}  // namespace quintaro::text_screen
