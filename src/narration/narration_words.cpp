// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The narration's own words.
#include "narration/narration_words.h"

#include <array>

namespace quintaro::words {
namespace {

// Holds the fixed word tables and turns card numbers and owners into spoken names. CardName checks
// its numbers before it indexes the tables, so a bad rank or suit cannot read outside them. The
// two span functions hand out views of static arrays, which callers may keep without copying.
constexpr std::array<std::string_view, 14> kRankNames = {"",     "ace",  "two",   "three", "four",
                                                         "five", "six",  "seven", "eight", "nine",
                                                         "ten",  "jack", "queen", "king"};
// The empty first entry lets suits 1 to 4 index the array directly.
constexpr std::array<std::string_view, 5> kSuitNames = {"", "hearts", "clubs", "diamonds",
                                                        "spades"};

// Possessives and plurals have rows of their own.
constexpr ProperWord kProperWords[] = {
    {"QUINTARO", "Quintaro"},
    {"QUINTARO'S", "Quintaro's"},
    {"QUINTAROS", "Quintaros"},
    {"I", "I"},
    {"I'LL", "I'll"},
    {"DOS", "DOS"},
    {"LAS", "Las"},
    {"VEGAS", "Vegas"},
    {"ALANTIC", "Alantic"},
    {"CITY", "City"},
};

// Narrator::BriefQuestionOf matches these by key and leaves out a key that has no row here.
constexpr ShortOption kShortOptions[] = {
    {"A", "hit"}, {"B", "stand"}, {"C", "double"}, {"D", "split pair"}, {"E", "split"},
};

}  // namespace

std::string CardName(Rank rank, Suit suit) {
  const int rank_number = static_cast<int>(rank), suit_number = static_cast<int>(suit);
  // A rank outside 1 to 13 takes the empty name at index 0.
  const auto r = static_cast<std::size_t>(rank_number >= 1 && rank_number <= 13 ? rank_number : 0);
  // A suit outside 1 to 4 is drawn as hearts, so it is said as hearts.
  const auto s = static_cast<std::size_t>(suit_number >= 1 && suit_number <= 4 ? suit_number : 1);
  return std::string(kRankNames[r]) + " of " + std::string(kSuitNames[s]);
}

// The dealer is tested first, so `hand` does not matter for him; for the player, anything but 1 or
// 2 means the unsplit hand.
std::string_view OwnerName(CardOwner owner, int hand) {
  if (owner == CardOwner::kDealer) return "Dealer";
  if (hand == 1) return "Hand 1";
  if (hand == 2) return "Hand 2";
  return "You";
}

std::span<const ProperWord> ProperWords() {
  return kProperWords;
}

std::span<const ShortOption> ShortOptions() {
  return kShortOptions;
}

}  // namespace quintaro::words
