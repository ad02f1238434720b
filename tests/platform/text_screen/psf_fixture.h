// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Small PSF1 and PSF2 font files made in memory, for the font and rasteriser tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace quintaro::text_screen::testing {

struct FixtureGlyph {
  std::vector<std::uint8_t> bitmap;              // height rows of (width + 7) / 8 bytes
  std::vector<char32_t> chars;                   // the characters it stands for
  std::vector<std::vector<char32_t>> sequences;  // character sequences, after the single ones
};

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutUtf8(std::vector<std::uint8_t>& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<std::uint8_t>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<std::uint8_t>(0xC0 | ch >> 6));
    out.push_back(static_cast<std::uint8_t>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<std::uint8_t>(0xE0 | ch >> 12));
    out.push_back(static_cast<std::uint8_t>(0x80 | (ch >> 6 & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<std::uint8_t>(0xF0 | ch >> 18));
    out.push_back(static_cast<std::uint8_t>(0x80 | (ch >> 12 & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (ch >> 6 & 0x3F)));
    out.push_back(static_cast<std::uint8_t>(0x80 | (ch & 0x3F)));
  }
}

inline std::vector<std::uint8_t> MakePsf2(const std::vector<FixtureGlyph>& glyphs, int width,
                                          int height, bool with_table = true) {
  const auto char_size = static_cast<std::uint32_t>(height * ((width + 7) / 8));
  std::vector<std::uint8_t> out = {0x72, 0xB5, 0x4A, 0x86};
  PutU32(out, 0);   // version
  PutU32(out, 32);  // header size
  PutU32(out, with_table ? 1 : 0);
  PutU32(out, static_cast<std::uint32_t>(glyphs.size()));
  PutU32(out, char_size);
  PutU32(out, static_cast<std::uint32_t>(height));
  PutU32(out, static_cast<std::uint32_t>(width));
  for (const auto& g : glyphs) {
    std::vector<std::uint8_t> bitmap = g.bitmap;
    bitmap.resize(char_size);
    out.insert(out.end(), bitmap.begin(), bitmap.end());
  }
  if (!with_table) return out;
  for (const auto& g : glyphs) {
    for (char32_t ch : g.chars) PutUtf8(out, ch);
    for (const auto& seq : g.sequences) {
      out.push_back(0xFE);
      for (char32_t ch : seq) PutUtf8(out, ch);
    }
    out.push_back(0xFF);
  }
  return out;
}

// A PSF1 font of 256 glyphs (or 512 with `wide`); glyphs beyond those given are blank.
inline std::vector<std::uint8_t> MakePsf1(std::vector<FixtureGlyph> glyphs, int height,
                                          bool wide = false, bool with_table = true) {
  glyphs.resize(wide ? 512 : 256);
  std::vector<std::uint8_t> out = {0x36, 0x04,
                                   static_cast<std::uint8_t>((wide ? 1 : 0) | (with_table ? 2 : 0)),
                                   static_cast<std::uint8_t>(height)};
  for (const auto& g : glyphs) {
    std::vector<std::uint8_t> bitmap = g.bitmap;
    bitmap.resize(static_cast<std::size_t>(height));
    out.insert(out.end(), bitmap.begin(), bitmap.end());
  }
  if (!with_table) return out;
  for (const auto& g : glyphs) {
    for (char32_t ch : g.chars) PutU16(out, ch);
    for (const auto& seq : g.sequences) {
      PutU16(out, 0xFFFE);
      for (char32_t ch : seq) PutU16(out, ch);
    }
    PutU16(out, 0xFFFF);
  }
  return out;
}

// A recognisable 8 x 16 bitmap for a code: no two codes alike, and the eighth pixel column lit
// on some rows and dark on others.
inline std::vector<std::uint8_t> FixtureBitmap(int code) {
  std::vector<std::uint8_t> rows(16);
  for (int y = 0; y < 16; ++y) {
    rows[static_cast<std::size_t>(y)] =
        static_cast<std::uint8_t>((code * 37 + y * 11) ^ (y % 3 == 0 ? 0x01 : 0x00) ^ (y << 4));
  }
  rows[0] = static_cast<std::uint8_t>(code);  // keeps every code's bitmap distinct
  rows[1] = 0x81;
  rows[2] = 0x00;
  return rows;
}

// A whole code page font stored in reverse order (glyph 0 is code 255), so that a lookup by
// position instead of by character would draw the wrong glyphs, plus a replacement glyph.
inline std::vector<std::uint8_t> MakeCodePageFixture() {
  std::vector<FixtureGlyph> glyphs;
  for (int code = 255; code >= 1; --code) {
    glyphs.push_back({FixtureBitmap(code), {Cp437ToUnicode(static_cast<std::uint8_t>(code))}, {}});
  }
  glyphs.push_back({std::vector<std::uint8_t>(16, 0xFF), {U'\uFFFD'}, {}});
  return MakePsf2(glyphs, 8, 16);
}

}  // namespace quintaro::text_screen::testing
