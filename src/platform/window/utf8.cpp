// UTF-8 decoding: lead byte, continuation bytes, and no overlong or out-of-range forms.
#include "platform/window/utf8.h"

namespace quintaro::window {

// Decodes one character by taking the length and top bits from the lead byte, then six bits from
// each continuation byte: E2 82 AC gives 0x20AC. `at` moves only after every check has passed.
std::optional<char32_t> DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
  if (at >= bytes.size()) return std::nullopt;
  const std::uint8_t lead = bytes[at];
  std::size_t extra;
  char32_t ch;
  if (lead < 0x80) {
    extra = 0, ch = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, ch = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, ch = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, ch = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  if (at + 1 + extra > bytes.size()) return std::nullopt;
  for (std::size_t i = 1; i <= extra; ++i) {
    const std::uint8_t next = bytes[at + i];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = ch << 6 | (next & 0x3Fu);
  }
  // Indexed by the count of continuation bytes: C0 80 decodes to 0, below the 0x80 that two bytes
  // must reach, so it is refused.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (ch < kSmallest[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    return std::nullopt;
  }
  at += 1 + extra;
  return ch;
}

}  // namespace quintaro::window
