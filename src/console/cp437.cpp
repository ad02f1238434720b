// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The code page 437 table, one row of sixteen codes per line, and its ASCII stand-ins.
#include "console/cp437.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quintaro {
namespace {

using namespace std::string_view_literals;

// The character of each code, 16 codes a line.
constexpr std::u32string_view kUnicode =
    U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmno"
    U"pqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"sv;
// The table begins with a NUL, so it needs the sv suffix: a view made from the bare pointer would
// have size 0. The check also catches a lost or extra character, which would shift the codes after
// it.
static_assert(kUnicode.size() == 256);

// Stand-ins for codes 0 to 31, for 127, and for 128 to 255 (16 codes a line); 32 to 126 are
// themselves.
constexpr std::string_view kAsciiControl = " ooHDCS*#o#mfdd*><|!PS_|^v><L-^v";
constexpr char kAsciiHouse = '^';
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?++24!<>"
    ":%#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><||/~o..vn2# ";
static_assert(kAsciiControl.size() == 32 && kAsciiHigh.size() == 128);

// NUL and the no-break space are shown as plain spaces; the other codes keep their table
// character.
constexpr char32_t ShownUnicode(std::size_t code) {
  return code == 0 || code == 255 ? U' ' : kUnicode[code];
}

// Every character of the code page lies below U+10000, so three bytes hold any of them.
struct Utf8Glyph {
  std::array<char, 3> bytes{};
  std::size_t size = 0;
};

// Shifts bind tighter than & and |, so the expressions need few brackets. Code 219, U+2588,
// becomes the three bytes E2 96 88.
constexpr Utf8Glyph EncodeUtf8(char32_t ch) {
  Utf8Glyph g;
  if (ch < 0x80) {
    g.bytes = {static_cast<char>(ch)};
    g.size = 1;
  } else if (ch < 0x800) {
    g.bytes = {static_cast<char>(0xC0 | ch >> 6), static_cast<char>(0x80 | (ch & 0x3F))};
    g.size = 2;
  } else {
    g.bytes = {static_cast<char>(0xE0 | ch >> 12), static_cast<char>(0x80 | (ch >> 6 & 0x3F)),
               static_cast<char>(0x80 | (ch & 0x3F))};
    g.size = 3;
  }
  return g;
}

// Computed at compile time, so a lookup neither encodes nor allocates.
constexpr std::array<Utf8Glyph, 256> kShownUtf8 = [] {
  std::array<Utf8Glyph, 256> table{};
  for (std::size_t code = 0; code < table.size(); ++code) {
    table[code] = EncodeUtf8(ShownUnicode(code));
  }
  return table;
}();

}  // namespace

// The raw table, without the blanks of ShownUnicode: 0 gives U+0000 and 255 gives U+00A0.
char32_t Cp437ToUnicode(std::uint8_t code) {
  return kUnicode[code];
}

char32_t Cp437ToShownUnicode(std::uint8_t code) {
  return ShownUnicode(code);
}

std::string_view Cp437ToShownUtf8(std::uint8_t code) {
  const Utf8Glyph& g = kShownUtf8[code];
  // The view points into the static table and stays valid for the whole run. It is not a C string:
  // a three-byte glyph fills its array and leaves no terminator, so callers must use the size.
  return {g.bytes.data(), g.size};
}

char Cp437ToAscii(std::uint8_t code) {
  if (code < 32) return kAsciiControl[code];
  // Must come before the next test, which would return 127 itself, a control character in ASCII.
  if (code == 127) return kAsciiHouse;
  if (code < 128) return static_cast<char>(code);
  return kAsciiHigh[code - 128u];
}

// Searches the raw table, so an ordinary space gives 32 and a no-break space 255.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch) {
  for (std::size_t code = 0; code < kUnicode.size(); ++code) {
    if (kUnicode[code] == ch) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> TypedCharacterToCp437(char32_t ch) {
  const std::optional<std::uint8_t> code = UnicodeToCp437(ch);
  // These codes have glyphs but act as control keys when read as input: ♪ is code 13, which the
  // entry line takes as Enter.
  if (!code || *code < 32 || *code == 127) return std::nullopt;
  return code;
}

}  // namespace quintaro
