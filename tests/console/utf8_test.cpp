// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one UTF-8 decoder: well-formed characters of every length, and every malformed form
// refused without moving on.
#include "console/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace quintaro {
namespace {

// Tests decoding and encoding from two separate tables. DecodeUtf8 takes a span and a position:
// each case starts at 0 and expects either a character with the position just past it, or no value
// with the position still at 0. AppendUtf8 is compared with spelled-out bytes and not by a round
// trip, so matching mistakes in the two functions cannot cancel out.
TEST(Utf8, DecodesOneCharacterOrRefusesIt) {
  struct {
    std::string_view name;
    std::string_view bytes;
    std::optional<char32_t> want;
    std::size_t next;  // where `at` stands afterwards
  } cases[] = {
      {"ascii", "A!", U'A', 1},
      {"two bytes", "\xC3\xA9", U'\u00E9', 2},
      {"three bytes", "\xE2\x95\x94x", U'\u2554', 3},
      {"four bytes", "\xF0\x9F\x82\xA1", U'\U0001F0A1', 4},
      {"largest character", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
      {"overlong two-byte", "\xC0\xAF", std::nullopt, 0},
      {"overlong three-byte", "\xE0\x80\xAF", std::nullopt, 0},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", std::nullopt, 0},
      {"surrogate", "\xED\xA0\x80", std::nullopt, 0},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, 0},
      {"stray continuation", "\x80", std::nullopt, 0},
      {"byte never used", "\xF8\x80\x80\x80", std::nullopt, 0},
      {"cut short", "\xE2\x95", std::nullopt, 0},
      {"continuation missing", "\xC3(", std::nullopt, 0},
      {"nothing left", "", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    // The decoder takes unsigned bytes, so the characters are viewed as such without a copy; the
    // table outlives the span.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
                                              c.bytes.size());
    std::size_t at = 0;
    EXPECT_EQ(DecodeUtf8(bytes, at), c.want) << "case " << c.name;
    // Extra input shows that one character is taken: "A!" stops at 1, and the three-byte case at 3
    // with the x still ahead.
    EXPECT_EQ(at, c.next) << "case " << c.name;
  }
}

TEST(Utf8, EncodesEveryLength) {
  struct {
    char32_t ch;
    const char* bytes;
  } cases[] = {{U'A', "A"}, {U'é', "\xC3\xA9"}, {U'▓', "\xE2\x96\x93"}, {U'😀', "\xF0\x9F\x98\x80"}};
  for (const auto& c : cases) {
    std::string out;
    AppendUtf8(out, c.ch);
    EXPECT_EQ(out, c.bytes) << "case U+" << std::hex << static_cast<unsigned>(c.ch);
  }
}

}  // namespace
}  // namespace quintaro
