// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The ends of a session and of a round: the bank broken at the limit, the money gone at 0 and
// below the smallest bet, the quit key, and another hand with every round field reset.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "support/screen_check.h"

namespace quintaro::test {
namespace {

// A round won with a natural or lost to the dealer's natural, up to its settlement; then the
// clearing key and the another-hand key.
const std::vector<int> kPlayerNatural = {1, 10, 13, 7};
const std::vector<int> kDealerNatural = {10, 1, 9, 13};
std::string NaturalRound(std::string_view bet) {
  return Bet(bet) + "xx";
}

std::string Rounds(int count, std::string_view bet) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += NaturalRound(bet) + "xx";
  return keys;
}

// Nine dealer's naturals, then a round the player doubles on 10 and 2, draws a 5 and loses
// to the dealer's 18.
std::vector<int> DoubleLostAfterLosses() {
  std::vector<int> ranks;
  for (int i = 0; i < 9; ++i)
    ranks.insert(ranks.end(), kDealerNatural.begin(), kDealerNatural.end());
  ranks.insert(ranks.end(), {10, 10, 2, 8, 5});
  return ranks;
}

constexpr std::string_view kBankBroken = "C O N G R A T U L A T I O N S";
constexpr std::string_view kBusted = "Y O U    J U S T    G O T    B U S T E D";
constexpr std::string_view kTheEnd = "HIT ANY KEY TO RETURN TO DOS";

TEST(Endings, SessionEndsWhenTheBankIsBrokenOrTheMoneyIsGone) {
  struct {
    std::string_view name;
    std::vector<int> ranks;  // dealt again from the start when they run out
    std::string keys;
    float bankroll;
    std::string_view screen;  // the closing screen waiting for its key
  } kCases[] = {
      {"five naturals of $500 reach the $10,000 limit exactly", kPlayerNatural,
       Rounds(4, "500") + NaturalRound("500"), 10000, kBankBroken},
      {"ten losses of $500 leave exactly 0", kDealerNatural, Rounds(9, "500") + NaturalRound("500"),
       0, kBusted},
      {"a bankroll of $5 cannot bet again", kDealerNatural, Rounds(9, "500") + NaturalRound("495"),
       5, kBusted},
      {"a doubled $500 lost on the last $500 leaves the bankroll below 0", DoubleLostAfterLosses(),
       Rounds(9, "500") + Bet("500") + "Cxx", -500, kBusted},
  };
  for (const auto& c : kCases) {
    GameRun run(Ranks(c.ranks));
    run.hc.host.set_empty_poll_limit(3);  // a few rounds of the closing sound, then stop
    ASSERT_EQ(run.Session(std::string(kToFirstBet) + c.keys), RunEnd::kWaitingForKey)
        << "case " << c.name;
    EXPECT_EQ(run.gs().bankroll, c.bankroll) << "case " << c.name;
    EXPECT_TRUE(OnScreen(run.screen(), c.screen)) << "case " << c.name;

    // One key ends the closing screen's sound loop, the next the farewell screen.
    GameRun farewell(Ranks(c.ranks));
    ASSERT_EQ(farewell.Session(std::string(kToFirstBet) + c.keys + "x"), RunEnd::kWaitingForKey)
        << "case " << c.name;
    EXPECT_TRUE(OnScreen(farewell.screen(), kTheEnd)) << "case " << c.name;
    EXPECT_FALSE(OnScreen(farewell.screen(), c.screen)) << "case " << c.name;

    GameRun ended(Ranks(c.ranks));
    ASSERT_EQ(ended.Session(std::string(kToFirstBet) + c.keys + "xx"), RunEnd::kProgramEnded)
        << "case " << c.name;
    EXPECT_EQ(ended.exit_status, kExitNormal) << "case " << c.name;
  }
}

TEST(Endings, TenDollarsLeftPlaysOn) {
  GameRun run(Ranks({10, 1, 9, 13}));
  ASSERT_EQ(run.Session(std::string(kToFirstBet) + Rounds(9, "500") + NaturalRound("490") + "xx"),
            RunEnd::kWaitingForKey);
  EXPECT_EQ(run.gs().bankroll, 10);
  EXPECT_TRUE(Shows(run.screen(), {{3, 44, " BANKROLL IS: $    10", 15, 4},
                                   {22, 3, "  NOW & ENTER: $ ", 15, 4}}));
}

TEST(Endings, AnotherHandOrQuit) {
  const std::string kToAnotherHand = std::string(kToFirstBet) + NaturalRound("100") + "x";
  GameRun run(Ranks({1, 10, 13, 7}));
  ASSERT_EQ(run.Session(kToAnotherHand), RunEnd::kWaitingForKey);
  EXPECT_TRUE(Shows(run.screen(), {{17, 4, "                     ", 15, 4},
                                   {18, 4, "  HOW ABOUT ANOTHER  ", 15, 4},
                                   {19, 4, "       HAND OF       ", 15, 4},
                                   {20, 4, "   Q U I N T A R O   ", 15, 4},
                                   {21, 4, "                     ", 15, 4},
                                   {22, 4, "ANY KEY     Q = QUIT ", 0, 4},
                                   {3, 44, " BANKROLL IS: $ 5,200", 15, 4},
                                   {2, 44, " PLAYER'S  SCORE  BOX ", 15, 4}}));
  EXPECT_TRUE(Filled(run.screen(), {{{5, 30, 20, 79}, kAnyBlank, 0, 2}}));  // the cards are gone

  for (std::string_view quit : {"Q", "q"}) {
    GameRun q(Ranks({1, 10, 13, 7}));
    ASSERT_EQ(q.Session(kToAnotherHand + std::string(quit)), RunEnd::kWaitingForKey);
    EXPECT_TRUE(OnScreen(q.screen(), kTheEnd)) << "case " << quit;
    EXPECT_EQ(q.gs().bankroll, 5200) << "case " << quit;  // quitting with money left

    GameRun ended(Ranks({1, 10, 13, 7}));
    ASSERT_EQ(ended.Session(kToAnotherHand + std::string(quit) + "x"), RunEnd::kProgramEnded)
        << "case " << quit;
    EXPECT_EQ(ended.exit_status, kExitNormal) << "case " << quit;
  }

  for (std::string_view other : {"x", "n", " ", "1"}) {
    GameRun next(Ranks({1, 10, 13, 7}));
    ASSERT_EQ(next.Session(kToAnotherHand + std::string(other)), RunEnd::kWaitingForKey);
    const GameState& gs = next.gs();
    EXPECT_TRUE(static_cast<const RoundFields&>(gs) == RoundFields{}) << "case " << other;
    EXPECT_EQ(gs.bankroll, 5200) << "case " << other;
    EXPECT_EQ(gs.bankLimit, 10000) << "case " << other;
    EXPECT_EQ(gs.playerRank1, 1) << "case " << other;  // left for the next deal to overwrite
    EXPECT_EQ(gs.cardRow, 6) << "case " << other;
    EXPECT_TRUE(Shows(next.screen(), {{22, 3, "  NOW & ENTER: $ ", 15, 4}})) << "case " << other;
  }
}

TEST(Endings, CtrlCEndsTheGameWhereverItWaits) {
  const std::string kDealt = std::string(kToFirstBet) + Bet("100");
  struct {
    std::string_view name;
    std::string keys;  // up to the wait; Ctrl-C follows
  } kCases[] = {
      {"the title", ""},
      {"the sharing notice", "P"},
      {"the limit screen", "Px"},
      {"the opening credit", "PxA"},
      {"the bet entry", std::string(kToFirstBet) + "12"},
      {"a betting error", std::string(kToFirstBet) + "5\r"},
      {"the bet confirmation", std::string(kToFirstBet) + "100\r"},
      {"the first options", kDealt},
      {"hit or stand", kDealt + "A"},
      {"the dealer's verdict", kDealt + "B"},
      {"the clearing prompt", kDealt + "Bx"},
      {"the another-hand panel", kDealt + "Bxx"},
  };
  for (const auto& c : kCases) {
    GameRun run(Ranks({10, 10, 2, 7, 3}));
    ASSERT_EQ(run.Session(c.keys + "\x03"), RunEnd::kProgramEnded) << "case " << c.name;
    EXPECT_EQ(run.exit_status, kExitBreak) << "case " << c.name;
    EXPECT_TRUE(OnScreen(run.screen(), "*Break*")) << "case " << c.name;
  }
}

}  // namespace
}  // namespace quintaro::test
