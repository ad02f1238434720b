// The old name of the shown UTF-8 glyph, kept for the test helpers that still include it.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/cp437.h"

namespace quintaro {

inline std::string_view Cp437Glyph(std::uint8_t code) {
  return Cp437ToShownUtf8(code);
}

}  // namespace quintaro
