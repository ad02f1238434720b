// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The scripted card list and its "rank:suit,..." form.
#include "game/scripted_cards.h"

#include <charconv>

namespace quintaro {
namespace {

// Turns a text of cards into a list and deals from it in a loop. ReadWhole accepts a number only
// if it fills the whole text and lies within the limits, so "5x", an empty text or an overflowing
// number fails; Parse relies on it for both halves of a pair.
bool ReadWhole(std::string_view text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && last == end && value >= low && value <= high;
}

}  // namespace

ScriptedCards ScriptedCards::Parse(std::string_view text, bool* ok) {
  std::vector<ScriptedCard> cards;
  bool all_read = true;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view pair = text.substr(0, comma);
    // A comma at the very end leaves no text and is accepted, but two commas in a row make an
    // empty pair that fails.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const std::size_t colon = pair.find(':');
    ScriptedCard card{};
    if (colon != std::string_view::npos && ReadWhole(pair.substr(0, colon), 1, 13, card.rank) &&
        ReadWhole(pair.substr(colon + 1), 1, 4, card.suit)) {
      cards.push_back(card);
    } else {
      all_read = false;
    }
  }
  if (ok) *ok = all_read && !cards.empty();
  return ScriptedCards(std::move(cards));
}

Card ScriptedCards::PickCard(Console& /*con*/) {
  ++dealt_;
  if (cards_.empty()) return {1, 1};  // nothing scripted: every card the ace of hearts
  // With two cards scripted, the third pick gives index 2 % 2 = 0, the first card again.
  return cards_[(dealt_ - 1) % cards_.size()];
}

}  // namespace quintaro
