// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A card's rank and suit by the numbers the game's card procedures are handed.
#pragma once

namespace quintaro {

enum class Rank {
  kAce = 1,
  kTwo,
  kThree,
  kFour,
  kFive,
  kSix,
  kSeven,
  kEight,
  kNine,
  kTen,
  kJack,
  kQueen,
  kKing
};
enum class Suit { kHearts = 1, kClubs = 2, kDiamonds = 3, kSpades = 4 };

}  // namespace quintaro
