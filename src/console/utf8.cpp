// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// UTF-8 decoding: lead byte, continuation bytes, and no overlong or out-of-range forms.
#include "console/utf8.h"

namespace quintaro {

std::optional<Utf8Lead> Utf8LeadOf(std::uint8_t byte) {
  // The leading one bits tell the length, and the mask keeps the payload: 0xE2 gives 2
  // continuations and bits 2.
  if (byte < 0x80) return Utf8Lead{0, byte};
  if ((byte & 0xE0) == 0xC0) return Utf8Lead{1, byte & 0x1Fu};
  if ((byte & 0xF0) == 0xE0) return Utf8Lead{2, byte & 0x0Fu};
  if ((byte & 0xF8) == 0xF0) return Utf8Lead{3, byte & 0x07u};
  // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards can't start a character.
  return std::nullopt;
}

bool IsWellFormedUtf8(char32_t ch, int continuations) {
  // The smallest code point that needs each length, indexed by continuations, which must be 0 to
  // 3. C0 80 decodes to 0, below 0x80, and is refused as overlong; surrogates are refused too.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  return ch >= kSmallest[continuations] && ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
}

// `at` moves past the character only on success; after nullopt it is unchanged, so a caller that
// goes on must advance it itself.
std::optional<char32_t> DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
  if (at >= bytes.size()) return std::nullopt;
  const std::optional<Utf8Lead> lead = Utf8LeadOf(bytes[at]);
  if (!lead) return std::nullopt;
  const auto extra = static_cast<std::size_t>(lead->continuations);
  // Checked before the loop, so a sequence cut off by the end is never read past it.
  if (at + 1 + extra > bytes.size()) return std::nullopt;
  char32_t ch = lead->bits;
  for (std::size_t i = 1; i <= extra; ++i) {
    if (!IsUtf8Continuation(bytes[at + i])) return std::nullopt;
    ch = AddUtf8Continuation(ch, bytes[at + i]);
  }
  if (!IsWellFormedUtf8(ch, lead->continuations)) return std::nullopt;
  at += 1 + extra;
  return ch;
}

// Does not check `ch`, which should be a value IsWellFormedUtf8 accepts. Each continuation byte
// carries six bits, highest first: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

}  // namespace quintaro
