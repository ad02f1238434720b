// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The code page 437 table: characters, shown glyphs, ASCII stand-ins and typed characters.
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <ios>
#include <optional>
#include <string_view>

namespace quintaro {
namespace {

TEST(Cp437, GlyphsTheGameShows) {
  struct Case {
    int code;
    char32_t unicode;
    std::string_view utf8;
    char ascii;
  } cases[] = {
      {0, U' ', " ", ' '},        {32, U' ', " ", ' '},       {3, U'♥', "\u2665", 'H'},
      {4, U'♦', "\u2666", 'D'},   {5, U'♣', "\u2663", 'C'},   {6, U'♠', "\u2660", 'S'},
      {176, U'░', "\u2591", ':'}, {178, U'▓', "\u2593", '#'}, {179, U'│', "\u2502", '|'},
      {186, U'║', "\u2551", '|'}, {187, U'╗', "\u2557", '+'}, {188, U'╝', "\u255D", '+'},
      {191, U'┐', "\u2510", '+'}, {192, U'└', "\u2514", '+'}, {196, U'─', "\u2500", '-'},
      {200, U'╚', "\u255A", '+'}, {201, U'╔', "\u2554", '+'}, {205, U'═', "\u2550", '='},
      {217, U'┘', "\u2518", '+'}, {218, U'┌', "\u250C", '+'}, {65, U'A', "A", 'A'},
      {126, U'~', "~", '~'},      {127, U'⌂', "\u2302", '^'}, {130, U'é', "\u00E9", 'e'},
      {156, U'£', "\u00A3", 'L'}, {219, U'█', "\u2588", '#'}, {224, U'α', "\u03B1", 'a'},
      {225, U'ß', "\u00DF", 'B'}, {254, U'■', "\u25A0", '#'}, {255, U' ', " ", ' '},
      {1, U'☺', "\u263A", 'o'},   {128, U'Ç', "\u00C7", 'C'}, {158, U'₧', "\u20A7", 'P'},
  };
  for (const Case& c : cases) {
    const auto code = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(Cp437ToShownUnicode(code), c.unicode) << "case " << c.code;
    EXPECT_EQ(Cp437ToShownUtf8(code), c.utf8) << "case " << c.code;
    EXPECT_EQ(Cp437ToAscii(code), c.ascii) << "case " << c.code;
  }
}

TEST(Cp437, EveryGlyphHasOneCodeAndAPrintableStandIn) {
  for (int code = 1; code < 255; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    if (code != 32) {
      EXPECT_EQ(UnicodeToCp437(Cp437ToShownUnicode(c)), c) << "case " << code;
    }
    const char ascii = Cp437ToAscii(c);
    EXPECT_TRUE(ascii >= 32 && ascii <= 126) << "case " << code;
  }
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'\u00A0'), 255);
}

TEST(Cp437, KnownCharactersAndTheWayBack) {
  struct {
    std::uint8_t code;
    char32_t ch;
  } cases[] = {{0x03, U'\u2665'}, {0x06, U'\u2660'}, {0x41, U'A'},      {0x7F, U'\u2302'},
               {0x80, U'\u00C7'}, {0xB0, U'\u2591'}, {0xB2, U'\u2593'}, {0xBA, U'\u2551'},
               {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xDA, U'\u250C'}, {0xE1, U'\u00DF'},
               {0xFF, U'\u00A0'}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(c.code), c.ch) << "code " << int{c.code};
    EXPECT_EQ(UnicodeToCp437(c.ch), c.code) << "code " << int{c.code};
  }
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << code;
  }
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC'));  // the euro sign is not in the code page
}

// Codes 0, 127 and 255 and the control characters, each answer for every use at once.
TEST(Cp437, EmptyCellHouseAndNoBreakSpace) {
  struct {
    int code;
    char32_t unicode;  // the character, as a font lists it
    char32_t shown;    // what a text terminal shows
    std::string_view utf8;
    char ascii;
  } cases[] = {
      {0, U'\0', U' ', " ", ' '},                  // an empty cell: blank on a terminal
      {127, U'\u2302', U'\u2302', "\u2302", '^'},  // the house glyph everywhere
      {255, U'\u00A0', U' ', " ", ' '},            // a no-break space: a plain blank shown
  };
  for (const auto& c : cases) {
    const auto code = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(Cp437ToUnicode(code), c.unicode) << "case " << c.code;
    EXPECT_EQ(Cp437ToShownUnicode(code), c.shown) << "case " << c.code;
    EXPECT_EQ(Cp437ToShownUtf8(code), c.utf8) << "case " << c.code;
    EXPECT_EQ(Cp437ToAscii(code), c.ascii) << "case " << c.code;
  }
  // The way back finds the code of a character, not of a control character: code 3's
  // character is the heart, and U+0003 or U+007F belong to no code.
  struct {
    char32_t ch;
    std::optional<std::uint8_t> code;
  } back[] = {
      {U'\0', 0}, {U'\x03', std::nullopt}, {U'\x1b', std::nullopt}, {U'\x7f', std::nullopt},
      {U' ', 32}, {U'\u00A0', 255},
  };
  for (const auto& b : back) {
    EXPECT_EQ(UnicodeToCp437(b.ch), b.code) << "case U+" << std::hex << int(b.ch);
  }
}

TEST(Cp437, TypedCharactersNeverPoseAsControlKeys) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const bool control = code < 32 || code == 127;
    EXPECT_EQ(TypedCharacterToCp437(Cp437ToUnicode(c)),
              control ? std::nullopt : std::optional<std::uint8_t>(c))
        << "case " << code;
  }
  struct {
    char32_t ch;
    std::optional<std::uint8_t> code;
  } cases[] = {
      {U'\u2665', std::nullopt},  // a typed heart would be Ctrl-C
      {U'\u25D9', std::nullopt},  // code 10 would be a line end
      {U'\u2190', std::nullopt},  // code 27 would be Esc
      {U'\x03', std::nullopt},
      {U'\r', std::nullopt},
      {U'\x1b', std::nullopt},
      {U'\0', std::nullopt},
      {U'\x7f', std::nullopt},
      {U'\u20AC', std::nullopt},
      {U'a', 'a'},
      {U' ', 32},
      {U'\u00A0', 255},
      {U'\u00E9', 130},
      {U'\u2554', 201},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedCharacterToCp437(c.ch), c.code) << "case U+" << std::hex << int(c.ch);
  }
}

}  // namespace
}  // namespace quintaro
