// The glyph and colour tables of the terminal front end.
#include <gtest/gtest.h>

#include "platform/terminal/cp437.h"
#include "platform/terminal/palette.h"

namespace quintaro::terminal {
namespace {

// Checks the glyph and colour lookups as plain functions, comparing their answers with
// expectations written out by hand. Glyphs are followed from a code page 437 byte to Unicode and
// to ASCII, then from Unicode back to the byte. Colours are followed in two steps: a terminal's
// colour count picks a depth, and the depth decides which index and bold flag a text colour
// becomes. The tests share no state and can run in any order.
TEST(Cp437Test, GlyphsTheGameShows) {
  struct Case {
    int code;
    char32_t unicode;
    char ascii;
  } cases[] = {
      {0, U' ', ' '},   {32, U' ', ' '},  {3, U'♥', 'H'},   {4, U'♦', 'D'},   {5, U'♣', 'C'},
      {6, U'♠', 'S'},   {176, U'░', ':'}, {178, U'▓', '#'}, {179, U'│', '|'}, {186, U'║', '|'},
      {187, U'╗', '+'}, {188, U'╝', '+'}, {191, U'┐', '+'}, {192, U'└', '+'}, {196, U'─', '-'},
      {200, U'╚', '+'}, {201, U'╔', '+'}, {205, U'═', '='}, {217, U'┘', '+'}, {218, U'┌', '+'},
      {65, U'A', 'A'},  {126, U'~', '~'}, {127, U'⌂', '^'}, {130, U'é', 'e'}, {156, U'£', 'L'},
      {219, U'█', '#'}, {224, U'α', 'a'}, {225, U'ß', 'B'}, {254, U'■', '#'}, {255, U' ', ' '},
  };
  for (const Case& c : cases) {
    // The cases keep the code as an int so that a failure prints a number; a uint8_t would be
    // streamed as a character.
    const auto code = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(Cp437ToUnicode(code), c.unicode) << "case " << c.code;
    EXPECT_EQ(Cp437ToAscii(code), c.ascii) << "case " << c.code;
  }
}

// The round trip also proves that no two of these codes share a glyph: if two did, the way back
// could return just one of them and the other would fail.
TEST(Cp437Test, EveryGlyphHasOneCodeAndAPrintableStandIn) {
  for (int code = 1; code < 255; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    // Code 32 shares its blank with code 0, so the way back from a space has two candidates; just
    // its ASCII form is checked.
    if (code != 32) {
      EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(c)), c) << "case " << code;
    }
    const char ascii = Cp437ToAscii(c);
    EXPECT_TRUE(ascii >= 32 && ascii <= 126) << "case " << code;
  }
  // A character outside the code page gives no value rather than a substitute, while the no-break
  // space has a code of its own, 255.
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'\u00A0'), 255);
}

// A count between two depths falls to the lower one: 15 gives k8 and 88 gives k16. Below 8 there
// is no usable depth, and anything from 256 up stays at k256.
TEST(PaletteTest, DepthFromTheNumberOfColours) {
  struct Case {
    int colors;
    std::optional<ColorDepth> want;
  } cases[] = {
      {-1, std::nullopt},    {0, std::nullopt},       {2, std::nullopt},
      {8, ColorDepth::k8},   {15, ColorDepth::k8},    {16, ColorDepth::k16},
      {88, ColorDepth::k16}, {256, ColorDepth::k256}, {16777216, ColorDepth::k256},
  };
  for (const Case& c : cases) EXPECT_EQ(DepthForColors(c.colors), c.want) << "case " << c.colors;
}

// VGA and ANSI number red and blue the other way round, so 1 becomes 4 and 6 becomes 3. Bright
// colours add 8 at sixteen colours but use bold at eight: 9 becomes index 12, or index 4 with
// bold.
TEST(PaletteTest, TextColoursOnEachDepth) {
  struct Case {
    int colour;
    TermColor ansi16;
    TermColor ansi8;
    // For example, colour 1 gives 19, which is 16 + 3: the cube's fourth blue step with no red or
    // green.
    int fixed256;  // the nearest of the cube and grey ramp, worked out by hand
  } cases[] = {
      {0, {0, false}, {0, false}, 16},   {1, {4, false}, {4, false}, 19},
      {2, {2, false}, {2, false}, 34},   {3, {6, false}, {6, false}, 37},
      {4, {1, false}, {1, false}, 124},  {5, {5, false}, {5, false}, 127},
      {6, {3, false}, {3, false}, 130},  {7, {7, false}, {7, false}, 248},
      {8, {8, false}, {0, true}, 240},   {9, {12, false}, {4, true}, 63},
      {10, {10, false}, {2, true}, 83},  {11, {14, false}, {6, true}, 87},
      {12, {9, false}, {1, true}, 203},  {13, {13, false}, {5, true}, 207},
      {14, {11, false}, {3, true}, 227}, {15, {15, false}, {7, true}, 231},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ForegroundColor(c.colour, ColorDepth::k16), c.ansi16) << "case " << c.colour;
    EXPECT_EQ(ForegroundColor(c.colour, ColorDepth::k8), c.ansi8) << "case " << c.colour;
    EXPECT_EQ(ForegroundColor(c.colour, ColorDepth::k256), (TermColor{c.fixed256, false}))
        << "case " << c.colour;
    // Backgrounds are checked for the eight dark colours alone, and come back as a bare index with
    // no bold flag.
    if (c.colour < 8) {
      EXPECT_EQ(BackgroundColor(c.colour, ColorDepth::k16), c.ansi16.index) << "case " << c.colour;
      EXPECT_EQ(BackgroundColor(c.colour, ColorDepth::k8), c.ansi8.index) << "case " << c.colour;
      EXPECT_EQ(BackgroundColor(c.colour, ColorDepth::k256), c.fixed256) << "case " << c.colour;
    }
  }
}

}  // namespace
}  // namespace quintaro::terminal
