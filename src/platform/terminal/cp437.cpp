// The code page 437 tables: one Unicode character and one ASCII stand-in per code.
#include "platform/terminal/cp437.h"

#include <array>
#include <string_view>

namespace quintaro::terminal {
namespace {

// Codes 128 to 255; below 128 the code page is ASCII except for the glyphs of the control codes.
constexpr std::array<char32_t, 128> kHigh = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

// Indexed by the code itself; entry 0 is a blank, which the reverse lookup has to step over.
constexpr std::array<char32_t, 32> kControlGlyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// Stand-ins for codes 0 to 31, for 127, and for 128 to 255 (16 codes a line).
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

}  // namespace

// Code 196 falls through to the last line and reads kHigh[68], '─'.
char32_t Cp437ToUnicode(std::uint8_t code) {
  if (code < 32) return kControlGlyphs[code];
  if (code == 127) return U'⌂';
  if (code < 128) return code;
  return kHigh[code - 128u];
}

// Takes the same ranges as Cp437ToUnicode, so both tables must keep the same order: code 196 reads
// kAsciiHigh[68], '-'.
char Cp437ToAscii(std::uint8_t code) {
  if (code < 32) return kAsciiControl[code];
  if (code == 127) return kAsciiHouse;
  if (code < 128) return static_cast<char>(code);
  return kAsciiHigh[code - 128u];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t ch) {
  // 127 is left out because that code shows the house glyph; a typed U+007F matches nothing below
  // and yields no code.
  if (ch >= 32 && ch < 127) return static_cast<std::uint8_t>(ch);
  // An ordinary space has already returned 32, so only the no-break space gives 255.
  if (ch == U'\u00A0') return 255;
  // The bound stops short of the last entry, the blank of code 255, which is handled above.
  for (std::size_t i = 0; i + 1 < kHigh.size(); ++i) {
    if (kHigh[i] == ch) return static_cast<std::uint8_t>(128 + i);
  }
  // Starting at 1 means no character yields code 0. The match is on glyphs, not control
  // characters: '♥' gives 3, while a typed tab gives nothing.
  for (std::size_t i = 1; i < kControlGlyphs.size(); ++i) {
    if (kControlGlyphs[i] == ch) return static_cast<std::uint8_t>(i);
  }
  if (ch == U'⌂') return 127;
  return std::nullopt;
}

}  // namespace quintaro::terminal
