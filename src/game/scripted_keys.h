// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Keys that play a session from its title with scripted cards, shared by the tests, the picture
// dump and the benchmarks.
#pragma once

#include <string>
#include <string_view>

namespace quintaro {

// Play, the sharing notice, the $10,000 limit and the opening credit: the first bet prompt.
inline constexpr std::string_view kToFirstBet = "PxAx";

// A bet typed and confirmed, and the key that turns up the opening cards.
inline std::string Bet(std::string_view amount) {
  return std::string(amount) + "\rxx";
}

}  // namespace quintaro
