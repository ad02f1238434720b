// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The check that a front end writes no control character it does not mean: every control in
// its output is a line control (CR, LF, BS, BEL) or opens an escape sequence that is complete.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "console/utf8.h"

namespace quintaro {

enum class OutputEncoding : std::uint8_t { kUtf8, kBytes };

// The end of the escape sequence that starts at `at` (Esc), or npos when it is not complete:
// CSI with its parameters, intermediates and final byte, or Esc, intermediates and a final.
inline std::size_t SequenceEnd(std::string_view out, std::size_t at) {
  std::size_t i = at + 1;
  auto in = [&](int low, int high) {
    return i < out.size() && static_cast<unsigned char>(out[i]) >= low &&
           static_cast<unsigned char>(out[i]) <= high;
  };
  if (i < out.size() && out[i] == '[') {
    ++i;
    while (in(0x30, 0x3F)) ++i;
    while (in(0x20, 0x2F)) ++i;
    return in(0x40, 0x7E) ? i + 1 : std::string_view::npos;
  }
  while (in(0x20, 0x2F)) ++i;
  return in(0x30, 0x7E) ? i + 1 : std::string_view::npos;
}

// The first control in `out` that is none of those, described; empty when there is none. In
// UTF-8 the text is decoded first (a glyph's bytes may lie where 8-bit controls do).
inline std::string StrayControl(std::string_view out, OutputEncoding encoding) {
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size());
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t start = at;
    char32_t ch = bytes[at];
    if (encoding == OutputEncoding::kUtf8 && ch >= 0x80) {
      const std::optional<char32_t> decoded = DecodeUtf8(bytes, at);
      if (!decoded) return "invalid UTF-8 at byte " + std::to_string(start);
      ch = *decoded;
    } else {
      ++at;
    }
    if (ch == 0x1B) {
      const std::size_t end = SequenceEnd(out, start);
      if (end == std::string_view::npos)
        return "an unfinished sequence at byte " + std::to_string(start);
      at = end;
      continue;
    }
    const bool line_control = ch == '\r' || ch == '\n' || ch == '\b' || ch == '\a';
    if ((ch < 0x20 && !line_control) || (ch >= 0x7F && ch <= 0x9F)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
      return std::string("the control ") + code + " at byte " + std::to_string(start);
    }
  }
  return {};
}

}  // namespace quintaro
