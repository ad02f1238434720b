// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Settlement of an unsplit hand: every payout rule with its result line, sound and bankroll.
#include <gtest/gtest.h>

#include "display/display.h"
#include "game_fixture.h"
#include "sound/sounds.h"
#include "support/screen_check.h"

namespace quintaro::test {
namespace {

// Puts cards, stake and bankroll straight into the game state, calls SettleHand and compares what
// it leaves behind, with no dealing or betting before it. A SettleCase holds one such hand with
// its expected payout, result line and sound; Deal copies the card lists into the state's separate
// card fields. The first test goes through the payout rules on a drawn table, the second looks at
// the final totals alone. Each case has its own GameRun, because payout, cards and recorded tones
// would otherwise carry over.
struct SettleCase {
  std::string_view name;
  // An ace is written as 1 and counted as 11 by the settlement where that fits; kings, queens and
  // jacks are written as 10.
  std::vector<int> player;  // card values in the order dealt
  std::vector<int> dealer;
  float bet;
  // The change in the bankroll, not the sum handed back: 0 for a tie, negative for a loss.
  float payout;
  std::string_view line;  // at row 22, column 44; empty for none
  Effect sound;           // nullptr for none
};

// Takes up to five player cards and eight dealer cards; a longer list would index past the pointer
// arrays. It does not clear the fields beyond the lists, so it needs a state with no cards in it.
void Deal(GameState& gs, const std::vector<int>& player, const std::vector<int>& dealer) {
  // Pointers to members turn a position in the list into a named field, so playerCard1 to
  // playerCard5 can be filled in a loop.
  int RoundFields::*const kPlayer[] = {&RoundFields::playerCard1, &RoundFields::playerCard2,
                                       &RoundFields::playerCard3, &RoundFields::playerCard4,
                                       &RoundFields::playerCard5};
  int RoundFields::*const kDealer[] = {&RoundFields::dealerCard1, &RoundFields::dealerCard2,
                                       &RoundFields::dealerCard3, &RoundFields::dealerCard4,
                                       &RoundFields::dealerCard5, &RoundFields::dealerCard6,
                                       &RoundFields::dealerCard7, &RoundFields::dealerCard8};
  for (std::size_t i = 0; i < player.size(); ++i) gs.*kPlayer[i] = player[i];
  for (std::size_t i = 0; i < dealer.size(); ++i) gs.*kDealer[i] = dealer[i];
}

TEST(SettleHand, PaysByTheFirstRuleThatHolds) {
  // Five cards on 25 pay 1.5 times the stake, 37.5: the line shows a rounded 38 while the bankroll
  // keeps the half dollar. A natural on 100 pays 200 against 20, 100 against a bust and nothing
  // against a drawn 21.
  const SettleCase kCases[] = {
      {"natural against a two-card 20",
       {1, 10},
       {10, 10},
       100,
       200,
       "   YOU WON:  $  200",
       WinCall},
      {"natural against a drawn 21 ties",
       {1, 10},
       {10, 5, 6},
       100,
       0,
       " YOU TIED THE DEALER!",
       LowHighLow},
      {"natural against a dealer bust wins the stake",
       {10, 1},
       {10, 6, 9},
       100,
       100,
       "   YOU WON:  $  100",
       WinCall},
      {"five cards against a dealer's 21",
       {2, 3, 4, 5, 6},
       {10, 5, 6},
       100,
       150,
       "   YOU WON:  $  150",
       WinCall},
      {"five cards on an odd stake keep the half dollar",
       {2, 2, 2, 2, 2},
       {10, 8},
       25,
       37.5f,
       "   YOU WON:  $   38",
       WinCall},
      {"five cards of plain 21",
       {1, 5, 5, 5, 5},
       {10, 10},
       100,
       150,
       "   YOU WON:  $  150",
       WinCall},
      {"five cards over 21 lose",
       {10, 2, 3, 4, 5},
       {10, 7},
       100,
       -100,
       "   YOU LOST: $  100",
       FogHorn},
      {"equal totals tie", {10, 8}, {10, 8}, 100, 0, " YOU TIED THE DEALER!", LowHighLow},
      {"soft totals compared", {1, 7}, {1, 6}, 100, 100, "   YOU WON:  $  100", WinCall},
      {"the higher dealer wins", {10, 7}, {10, 9}, 100, -100, "   YOU LOST: $  100", FogHorn},
      {"the higher player wins", {10, 9}, {10, 7}, 100, 100, "   YOU WON:  $  100", WinCall},
      {"a dealer bust pays a standing hand",
       {10, 6},
       {10, 6, 10},
       100,
       100,
       "   YOU WON:  $  100",
       WinCall},
      {"a bust loses to a lower dealer",
       {10, 6, 10},
       {10, 8},
       100,
       -100,
       "   YOU LOST: $  100",
       FogHorn},
      {"equal busts lose", {10, 6, 6}, {10, 6, 6}, 100, -100, "   YOU LOST: $  100", FogHorn},
      {"a bust loses to a bigger dealer bust",
       {10, 6, 6},
       {10, 6, 10},
       100,
       -100,
       "   YOU LOST: $  100",
       FogHorn},
      {"a bust loses to a smaller dealer bust",
       {10, 6, 10},
       {10, 6, 6},
       100,
       -100,
       "   YOU LOST: $  100",
       FogHorn},
      {"a doubled stake", {10, 2, 5}, {10, 8}, 200, -200, "   YOU LOST: $  200", FogHorn},
      {"a stake with cents", {10, 9}, {10, 8}, 12.75f, 12.75f, "   YOU WON:  $   13", WinCall},
      {"a large win shows its thousands",
       {1, 10},
       {10, 9},
       500,
       1000,
       "   YOU WON:  $1,000",
       WinCall},
      {"dealer's natural takes the stake",
       {10, 10},
       {1, 10},
       100,
       -100,
       "    YOU LOST: $  100",
       FogHorn},
      {"dealer's natural, ten up", {10, 9}, {10, 1}, 100, -100, "    YOU LOST: $  100", FogHorn},
      {"both naturals: nothing moves", {1, 10}, {10, 1}, 100, 0, "", nullptr},
  };
  for (const SettleCase& c : kCases) {
    GameRun run;
    ASSERT_EQ(run.Play("",
                       [&c](Game& g) {
                         // The payouts run from -200 to 1000, so the bankroll ends between 4800
                         // and 6000, away from both 0 and the limit of 30000, where the game would
                         // end.
                         g.gs.bankroll = 5000;
                         g.gs.bankLimit = 30000;
                         g.gs.bet = c.bet;
                         Deal(g.gs, c.player, c.dealer);
                         TABLE(g.con);
                         g.con.Locate(3, 44);
                         g.con.SetColor(15, 4);
                         // A marker where the bankroll line goes. It shows whether SettleHand
                         // rewrote that line, which a look at the amount could not tell when the
                         // payout is 0.
                         g.con.PrintLine("untouched");
                         g.SettleHand();
                       }),
              RunEnd::kWaitingForKey)
        << "case " << c.name;
    const GameState& gs = run.gs();
    // Exact comparison is sound here: the amounts are whole dollars, halves or quarters, such as
    // 37.5 and 12.75, which a float holds without rounding.
    EXPECT_EQ(gs.payout, c.payout) << "case " << c.name;
    EXPECT_EQ(gs.bankroll, 5000 + c.payout) << "case " << c.name;
    const Grid& g = run.screen();
    // Two naturals: no sound, and the marker must survive. In the other cases, ties included, the
    // bankroll line has to replace it.
    if (c.line.empty()) {
      EXPECT_TRUE(run.hc.host.tones().empty()) << "case " << c.name;
      EXPECT_EQ(TextAt(g, 3, 44, 9), "untouched") << "case " << c.name;
    } else {
      EXPECT_TRUE(Shows(g, {{22, 44, Text(c.line), 15, 4}})) << "case " << c.name;
      EXPECT_TRUE(LastSoundWas(run.hc.host, c.sound)) << "case " << c.name;
      // Compares the 15 characters up to the dollar sign; the amount was checked through the state
      // above.
      EXPECT_EQ(TextAt(g, 3, 44, 15), " BANKROLL IS: $") << "case " << c.name;
    }
    // The line after a dealer's natural is indented by four spaces, an ordinary loss by three, so
    // the prefix tells them apart. An empty line means both hold naturals, which also calls for
    // the box.
    const bool dealer_natural = c.line.starts_with("    YOU LOST") || c.line.empty();
    if (dealer_natural) {  // the three-row box the result stands in
      // Two corners and 22 edge cells span columns 43 to 66, framing the result line that starts
      // at 22, 44.
      EXPECT_TRUE(Shows(g, {{21, 43, Codes({201}) + Rep(22, 205) + Codes({187}), 15, 4},
                            {23, 43, Codes({200}) + Rep(22, 205) + Codes({188}), 15, 4}}))
          << "case " << c.name;
    }
  }
}

// With aces as 1, a total under 12 that holds an ace gains 10, once. {1, 1} makes 2 and then 12;
// {2, 3, 4, 1} makes 10 and then 20. {1, 5, 10} stays at 16, since 26 would bust, and eight twos
// stay at 16 for want of an ace.
TEST(SettleHand, FinalTotalsCountOneAceAsElevenUnder12) {
  struct {
    std::vector<int> player, dealer;
    int p, d;
  } kCases[] = {
      {{1, 1}, {1, 6}, 12, 17},
      {{2, 3, 4, 1}, {1, 5, 10}, 20, 16},
      {{1, 1, 1, 1, 7}, {2, 2, 2, 2, 2, 2, 2, 2}, 21, 16},
      {{10, 6, 10}, {1, 1, 1, 1, 1, 7, 2, 8}, 26, 22},
  };
  for (const auto& c : kCases) {
    GameRun run;
    run.Play("", [&c](Game& g) {
      g.gs.bankroll = 5000;
      g.gs.bankLimit = 30000;
      g.gs.bet = 10;
      Deal(g.gs, c.player, c.dealer);
      g.SettleHand();
    });
    // SettleHand leaves the totals in the state, so they can be read after the run; in a full
    // split round they are back at 0 by the next bet prompt.
    EXPECT_EQ(run.gs().playerFinalTotal, c.p) << "case " << c.p << "/" << c.d;
    EXPECT_EQ(run.gs().dealerFinalTotal, c.d) << "case " << c.p << "/" << c.d;
  }
}

}  // namespace
}  // namespace quintaro::test
