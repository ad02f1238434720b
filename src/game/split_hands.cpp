// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The split round from the option panel to the end: both new hands laid face down and played
// one after the other, then the dealer, the recap with the settlement, and the end of the round.
#include "game/split_hands.h"

#include "display/display.h"
#include "game/round_play.h"
#include "game/split_panel.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

constexpr MessagePanel kDealBothNewHands = {
    {"                      ", "    DEAL ALL CARDS    ", "  NEEDED TO COMPLETE  ",
     "    BOTH NEW HANDS    ", "                      "},
    kJustHitAnyKey,
    {PanelStop::kNone, PanelStop::kNone, PanelStop::kNone, PanelStop::kExplanation,
     PanelStop::kNone}};

constexpr int kDealPause = 700;

// The notice before hand h is played, up to the player's key.
void ShowPlayNotice(Game& game, int h) {
  game.ShowPanel({{"                      ", "  WHEN YOU ARE READY  ", SplitHandOf(h).play_notice,
                   "       NEW HAND       ", "                      "},
                  kJustHitAnyKey,
                  {PanelStop::kNone, PanelStop::kNone, PanelStop::kNone, PanelStop::kSentence,
                   PanelStop::kNone}});
  MediumLowHigh(game.con);
  game.WaitKey();
}

// Each hand's "THIS HAND" / "PLAYS NOW" flies in the flag box on its own side.
int BannerColOf(int h) {
  return kBannerCols[h - 1];
}

void ShowPlaysNowBanner(Game& game, int h) {
  constexpr std::string_view kLines[] = {"THIS HAND", "PLAYS NOW"};
  ShowBannerColumn(game.con, BannerColOf(h), kLines[0], kLines[1], 31, 4);
  game.con.Narrate(told::Banner{.texts = {Text(kLines[0]), Text(kLines[1])}, .hand = h});
}

}  // namespace

void Game::PlaySplitHands() {
  ShowSplitPanel();
  ShowStakeLine("   EACH HAND: $##,###", gs.bet, 15);
  DealBothNewHands();

  ShowPlayNotice(*this, 1);
  ShowPlaysNowBanner(*this, 1);
  PlaySplitHand(1);
  ShowSplitHandResult(1);

  ShowPlayNotice(*this, 2);
  ClearBox();
  if (gs.split1DoubledBet > gs.baseBet) {
    gs.bet = gs.bet / 2;
    ShowStakeLine(kYourBetIsLine, gs.bet, 0);
  }
  BlankBannerColumn(con, BannerColOf(1));
  ShowPlaysNowBanner(*this, 2);
  PlaySplitHand(2);
  ShowSplitHandResult(2);

  DealerTurn();
  RecapSplitHands();
  EndRound();
}

void Game::ShowSplitPanel() {
  ClearBox();
  if (gs.handMode == kSplitPair) {
    SPLIT_PR(con);
  } else {
    SPLIT_CD(con);
  }
}

void Game::DealBothNewHands() {
  ShowPanel(kDealBothNewHands);
  TwoNotesSame(con);
  WaitKey();
  for (int h = 1; h <= 2; ++h) {
    gs.backRow = SplitHandOf(h).table.places[2].row;
    gs.backCol = SplitHandOf(h).table.places[2].col;
    CARD_BAK(con, gs.backRow, gs.backCol);
    con.Pause(kDealPause);
  }
}

}  // namespace quintaro
