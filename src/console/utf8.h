// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// UTF-8 decoding, one character at a time or one byte at a time, with one rule of what is well
// formed: no overlong form, no surrogate, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quintaro {

// What a lead byte says of the character it starts: how many continuation bytes follow it and
// the value bits it carries itself.
struct Utf8Lead {
  int continuations;
  char32_t bits;
};

// The lead of a character, or nothing for a byte that can start none (a continuation byte, or
// 0xF8 and above).
std::optional<Utf8Lead> Utf8LeadOf(std::uint8_t byte);

constexpr bool IsUtf8Continuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The lead of a well-formed two-byte character: 0xC0 and 0xC1 start only overlong forms.
constexpr bool IsUtf8TwoByteLead(std::uint8_t byte) {
  return byte >= 0xC2 && byte <= 0xDF;
}

// The value with a continuation byte's six bits added.
constexpr char32_t AddUtf8Continuation(char32_t value, std::uint8_t byte) {
  return value << 6 | (byte & 0x3Fu);
}

// A character decoded from a lead and `continuations` continuation bytes is well formed.
bool IsWellFormedUtf8(char32_t ch, int continuations);

// The character that starts at `at` (which then moves past it), or nothing when the bytes there
// are not a well-formed UTF-8 character (`at` is then left where it was).
std::optional<char32_t> DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t& at);

// Appends the UTF-8 bytes of `ch` to `out`.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace quintaro
