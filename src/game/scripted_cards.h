// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A card source that deals a fixed list of cards, for tests and for a repeatable build of the
// game. After the last card it starts again from the first.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"

namespace quintaro {

using ScriptedCard = Card;

class ScriptedCards final : public CardSource {
 public:
  explicit ScriptedCards(std::vector<ScriptedCard> cards) : cards_(std::move(cards)) {}

  // "rank:suit" pairs separated by commas, for example "1:4,13:2". Pairs that do not read as a
  // rank 1 to 13 and a suit 1 to 4 are skipped; `ok` tells whether every pair read.
  static ScriptedCards Parse(std::string_view text, bool* ok = nullptr);

  Card PickCard(Console& con) override;

  std::size_t dealt() const { return dealt_; }  // cards handed out so far
  std::size_t size() const { return cards_.size(); }

 private:
  std::vector<ScriptedCard> cards_;
  std::size_t dealt_ = 0;
};

}  // namespace quintaro
