// The code page's 256 glyphs, 16 rows of 8 pixels each, generated from a console font.
#pragma once

#include <array>
#include <cstdint>

namespace quintaro::web {

extern const std::array<std::array<std::uint8_t, 16>, 256> kWebFontRows;

}  // namespace quintaro::web
