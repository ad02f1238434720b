// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Settlement of a hand against the dealer (the unsplit one and each split hand), the bankroll
// line with the session's two money endings, and the end of every round with its quit key.
#include "console/number_format.h"
#include "console/program_end.h"
#include "display/display.h"
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "screens/screens.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

constexpr std::string_view kAnotherHand[] = {"                     ", "  HOW ABOUT ANOTHER  ",
                                             "       HAND OF       ", "   Q U I N T A R O   ",
                                             "                     "};
constexpr PanelStop kAnotherHandStops[] = {PanelStop::kNone, PanelStop::kNone, PanelStop::kNone,
                                           PanelStop::kExplanation, PanelStop::kNone};

constexpr std::string_view kLostFormat = "   YOU LOST: $#,###";
constexpr std::string_view kLostToNaturalFormat = "    YOU LOST: $#,###";
constexpr std::string_view kWonFormat = "   YOU WON:  $#,###";
constexpr std::string_view kTied = " YOU TIED THE DEALER!";
constexpr std::string_view kBankrollFormat = " BANKROLL IS: $##,###";
constexpr std::string_view kDealerHas = "  THE DEALER HAS:";

// The payout of a hand with final total p against the dealer's d, without a dealer's natural,
// by the first rule that holds. A natural pays double only against 20 or less; against a
// dealer's 21 it ties.
float PayoutOf(const GameState& gs, const HandTable& hand, int p, int d) {
  const float stake = gs.*hand.stake;
  const auto cards = CardsOf(gs, hand);
  if (IsNatural(cards[0], cards[1]) && d <= 20) return 2 * stake;
  if (FiveCardsPay(cards)) return 1.5f * stake;
  if (p <= 21 && d == p) return 0;
  if (p >= kBust) return -stake;  // a busted hand loses, even against a busted dealer
  if (d <= 21 && d > p) return -stake;
  return stake;  // the higher total, or a dealer bust against a standing hand
}

// The farewell screen in a fresh green box over the frame already drawn, and the end.
[[noreturn]] void SayFarewell(Console& con) {
  INST_BOX(con);
  ShowTheEnd(con);
  EndProgram(kExitNormal);
}

}  // namespace

void Game::SettleHand() {
  CountFinalTotals(kPlayerHand);
  const int p = gs.playerFinalTotal;
  const int d = gs.dealerFinalTotal;

  if (IsNatural(gs.dealerCard1, gs.dealerCard2)) {
    DrawResultBox(21, 23, kPlayerHand.result_box_col);
    if (p == 21 && d == 21) {
      gs.payout = 0;
      return;
    }
    gs.payout = -gs.bet;
    gs.bankroll = gs.bankroll + gs.payout;
    con.Locate(22, kPlayerHand.settlement_col);
    con.SetColor(15, 4);
    con.PrintFormatted(kLostToNaturalFormat, gs.bet);
    NarrateResult(FormattedNumberText(kLostToNaturalFormat, gs.bet));
    FogHorn(con);
  } else {
    PayHand(kPlayerHand);
  }
  ShowBankroll();
}

void Game::CountFinalTotals(const HandTable& hand) {
  gs.*hand.final_total = HandCount(CardsOf(gs, hand)).best;
  gs.dealerFinalTotal = HandCount(DealerCardsOf(gs)).best;
}

void Game::PayHand(const HandTable& hand, int split_hand) {
  gs.*hand.payout = PayoutOf(gs, hand, gs.*hand.final_total, gs.dealerFinalTotal);
  gs.bankroll = gs.bankroll + gs.*hand.payout;
  ShowSettlementResult(gs.*hand.payout, hand.settlement_col, split_hand);
}

void Game::ShowSettlementResult(float amount, int col, int split_hand) {
  con.Locate(22, col);
  con.SetColor(15, 4);
  if (amount > 0) {
    con.PrintFormatted(kWonFormat, amount);
    NarrateResult(FormattedNumberText(kWonFormat, amount), split_hand);
    WinCall(con);
  } else if (amount < 0) {
    con.PrintFormatted(kLostFormat, -amount);
    NarrateResult(FormattedNumberText(kLostFormat, -amount), split_hand);
    FogHorn(con);
  } else {
    con.PrintLine(kTied);
    NarrateResult(kTied, split_hand);
    LowHighLow(con);
  }
}

void Game::ShowBankroll() {
  ShowBankrollLine();
  EndIfBankBrokenOrMoneyGone();
}

void Game::ShowBankrollLine() {
  con.Locate(3, 44);
  con.SetColor(15, 4);
  con.PrintFormatted(kBankrollFormat, gs.bankroll);
  con.Narrate(
      told::Stake{.line = FormattedNumberText(kBankrollFormat, gs.bankroll), .bankroll = true});
}

void Game::EndIfBankBrokenOrMoneyGone() {
  if (gs.bankroll >= gs.bankLimit) ShowBankBroken(con);
  // Less than the smallest bet can never be staked again: the money is gone.
  if (gs.bankroll < kMinimumBet) {
    BORDER_2(con);
    INST_BOX(con);
    ShowBusted(con);
    SayFarewell(con);
  }
}

void Game::ShowDealerHasLine() {
  con.Locate(21, 3);
  con.SetColor(15, 4);
  con.PrintText(kDealerHas);
  con.PrintNumberText(static_cast<float>(gs.dealerFinalTotal));
  con.PrintLine(" ");
  NarrateResult(Text(kDealerHas) + PlainNumberText(static_cast<float>(gs.dealerFinalTotal)));
  ShowPrompt(kJustHitAnyKey);
}

void Game::EndRound() {
  if (gs.playerFinalTotal >= kBust) {
    ShortenMessageBox(con);
    ShowDealerHasLine();
    WaitKey();
    BlankBanners(con);
  }
  ShowMessage(21, " TO CLEAR THIS SCREEN ", PanelStop::kExplanation);
  ShowPrompt(kJustHitAnyKey);
  WaitKey();

  TABLE(con);
  ShowBankroll();
  INFO_BOX(con, gs.boxRow, gs.boxCol);
  for (int i = 0; i < 5; ++i) {
    PrintAt(17 + i, 4, 15, 4, kAnotherHand[i]);
    NarrateLine(kAnotherHand[i], kAnotherHandStops[i]);
  }
  PrintAt(22, 4, 0, 4, "ANY KEY     Q = QUIT ");
  con.Narrate(told::Prompt{.text = {}, .keys = {{}, {"Q", "QUIT"}}});
  HighNote(con);
  WaitKey();
  if (KeyIs('Q')) {
    BORDER_2(con);
    SayFarewell(con);
  }

  static_cast<RoundFields&>(gs) = RoundFields{};
}

}  // namespace quintaro
