// The code page 437 glyph of a character code, as UTF-8 text a modern terminal shows.
#pragma once

#include <cstdint>
#include <string_view>

namespace quintaro {

// The glyph of `code`; codes 0 and 255 show as a blank.
std::string_view Cp437Glyph(std::uint8_t code);

}  // namespace quintaro
