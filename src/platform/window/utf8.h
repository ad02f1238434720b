// Decoding UTF-8 one character at a time, rejecting what is not well formed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quintaro::window {

// The character that starts at `at` (which then moves past it), or nothing when the bytes there
// are not a well-formed UTF-8 character (`at` is then left where it was).
std::optional<char32_t> DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t& at);

}  // namespace quintaro::window
