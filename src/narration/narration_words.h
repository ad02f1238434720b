// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The narration's own words, the ones the screen does not hold: card names, owners, and the
// phrases of the words mode around the game's texts, which the narrator joins into sentences.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/narration.h"

namespace quintaro::words {

// "nine of hearts".
std::string CardName(Rank rank, Suit suit);
// "You", "Dealer", "Hand 1", "Hand 2".
std::string_view OwnerName(CardOwner owner, int hand);

// Words spoken in capitals kept as the proper words they are ("QUINTARO" is "Quintaro").
struct ProperWord {
  std::string_view upper;
  std::string_view said;
};
std::span<const ProperWord> ProperWords();

inline constexpr std::string_view kAnyKey = "Any key";
inline constexpr std::string_view kCapitalsOnly = "Capital ";  // "Capital A, B or C."
inline constexpr std::string_view kOr = " or ";
inline constexpr std::string_view kHoleTurned = "Dealer turns the hole card: ";
inline constexpr std::string_view kKeeps = " keeps ";
inline constexpr std::string_view kHas = " has ";          // "Hand 1 has 15: ..."
inline constexpr std::string_view kYouHave = "You have ";  // the player's own hand
inline constexpr std::string_view kDealerShows = "Dealer shows ";
inline constexpr std::string_view kNoCards = "No cards are on the table.";
// A wait for any key with nothing on the screen that asks for it.
inline constexpr std::string_view kAnyKeyGoesOn = "Any key goes on.";
inline constexpr std::string_view kNothingAsked = "Nothing is asked yet.";
inline constexpr std::string_view kBetSoFar = "Your bet so far: ";
inline constexpr std::string_view kNoMoneyLine = "No bet or bankroll is shown yet.";
inline constexpr std::string_view kBetIsEmpty = "Your bet is empty.";

// What the words add where the screen leaves a listener to ask: the dealer's total after each
// card once his hole card is turned, and the bankroll that bounds a bet.
inline constexpr std::string_view kDealerHasTotal = "The dealer has ";  // "The dealer has 15."
inline constexpr std::string_view kSoft = "soft ";  // "You have soft 18", "... has soft 17"
// "You have $250." in a refusal, "You have $250, so no more than $250." at the bet question.
inline constexpr std::string_view kYouHaveMoney = "You have ";
inline constexpr std::string_view kNoMoreThan = ", so no more than ";

// The short names of the options about the hands, by key, in brief words.
struct ShortOption {
  std::string_view key;
  std::string_view said;
};
std::span<const ShortOption> ShortOptions();
inline constexpr std::string_view kAnyKeyOnly = "Any key.";  // a prompt that takes any key

// The words' own setting, said when it is switched.
inline constexpr std::string_view kBriefWordsOn = "Brief words.";
inline constexpr std::string_view kBriefWordsOff = "Full words.";

// The names of a picture and of a key row's buttons.
inline constexpr std::string_view kScreenLabel = "The game's screen: ";
inline constexpr std::string_view kTable = "the table";
inline constexpr std::string_view kGoOn = "go on";  // what any key does when the prompt says not
inline constexpr std::string_view kSameAsAnyKey = "any key";
inline constexpr std::string_view kNoUse = "no use here";
inline constexpr std::string_view kEraseLast = "erase the last character";
inline constexpr std::string_view kPlaceBet = "place the bet";

}  // namespace quintaro::words
