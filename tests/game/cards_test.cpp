// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The card sources: the clock-seeded draw of an unlimited deck, and the scripted list.
#include <gtest/gtest.h>

#include <set>

#include "game/game.h"
#include "game/scripted_cards.h"
#include "headless/headless_host.h"

namespace quintaro::test {
namespace {

TEST(ClockSeededCards, EveryRankAndSuitComesUpAndTheClockIsMixedIn) {
  HeadlessConsole hc;
  ClockSeededCards cards;
  std::set<int> ranks, suits;
  for (int i = 0; i < 2000; ++i) {
    const Card card = cards.PickCard(hc.con);
    ASSERT_GE(card.rank, 1);
    ASSERT_LE(card.rank, 13);
    ASSERT_GE(card.suit, 1);
    ASSERT_LE(card.suit, 4);
    ranks.insert(card.rank);
    suits.insert(card.suit);
    hc.host.Advance(0.01 * (i % 7));  // cards drawn at the same reading too
  }
  EXPECT_EQ(ranks.size(), 13u);
  EXPECT_EQ(suits.size(), 4u);

  // The same generator state at two clock readings far apart deals from different seeds.
  const auto first_card = [](double time_of_day) {
    HeadlessConsole at(time_of_day, 7);
    ClockSeededCards c;
    int sequence = 0;
    for (int i = 0; i < 4; ++i) {
      const Card card = c.PickCard(at.con);
      sequence = sequence * 100 + card.rank * 10 + card.suit;
    }
    return sequence;
  };
  EXPECT_EQ(first_card(1000.25), first_card(1000.25));
  EXPECT_NE(first_card(1000.25), first_card(30000.75));
}

TEST(ScriptedCards, ParsesRankSuitPairsAndDealsThemInTurn) {
  struct {
    std::string_view text;
    bool ok;
    std::vector<std::pair<int, int>> cards;
  } kCases[] = {
      {"1:4,13:2", true, {{1, 4}, {13, 2}}},
      {"10:1", true, {{10, 1}}},
      {"1:4,14:2,5:3", false, {{1, 4}, {5, 3}}},
      {"0:1,2:5,x:1,3", false, {}},
      {"", false, {}},
  };
  for (const auto& c : kCases) {
    bool ok = !c.ok;
    ScriptedCards cards = ScriptedCards::Parse(c.text, &ok);
    EXPECT_EQ(ok, c.ok) << "case " << c.text;
    ASSERT_EQ(cards.size(), c.cards.size()) << "case " << c.text;
    HeadlessConsole hc;
    for (std::size_t round = 0; round < 2; ++round) {  // after the last card, the first again
      for (const auto& [rank, suit] : c.cards) {
        const Card card = cards.PickCard(hc.con);
        EXPECT_EQ(card.rank, rank) << "case " << c.text;
        EXPECT_EQ(card.suit, suit) << "case " << c.text;
      }
    }
    EXPECT_EQ(cards.dealt(), 2 * c.cards.size()) << "case " << c.text;
  }
}

}  // namespace
}  // namespace quintaro::test
