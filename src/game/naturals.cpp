// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Rounds ended at once by a natural: the dealer's (tested first) and the player's.
#include "display/display.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

// Plays out the two kinds of round that skip the player's turn; BetPrompt calls one of them right
// after the opening deal. Each method leads the player through panels, waiting for a key at each,
// turns the hole card and hands over to EndRound. Money moves only through SettleHand, which has
// to run before EndRound because EndRound resets the round's fields.
constexpr std::string_view kDealerHasQuintaro[] = {
    "   Q U I N T A R O    ", " IF YOU DON'T HAVE 21 ", "  YOU WILL LOSE YOUR  ",
    "     CURRENT  BET     "};
constexpr PanelStop kDealerHasQuintaroStops[] = {PanelStop::kSentence, PanelStop::kNone,
                                                 PanelStop::kNone, PanelStop::kSentence};

constexpr MessagePanel kBrokeEven = {
    {" LUCKED OUT THIS TIME ", "    YOU BROKE EVEN    ", "    WITH QUINTAROS    ",
     "     BEST  DEALER     ", "                      "},
    kJustHitAnyKey,
    {PanelStop::kSentence, PanelStop::kNone, PanelStop::kNone, PanelStop::kSentence,
     PanelStop::kNone}};

constexpr MessagePanel kDealerWon = {
    {"       YOU LOST       ", "  AND THE DEALER WON  ",
     " ==================== ", " EASY COME -- EASY GO ", " ==================== "},
    kJustHitAnyKey,
    {PanelStop::kNone, PanelStop::kSentence, PanelStop::kNone, PanelStop::kSentence,
     PanelStop::kNone}};

constexpr MessagePanel kSeeIfDealerHasIt = {
    {"                      ", "   LET'S SEE IF THE   ", "      THE DEALER      ",
     "   HAS QUINTARO TOO   ", "                      "},
    kAnyKeyTurnsCard,
    {PanelStop::kNone, PanelStop::kNone, PanelStop::kNone, PanelStop::kExplanation,
     PanelStop::kNone}};

constexpr MessagePanel kPlayerWon = {
    {"      THE DEALER      ", " DIDN'T GET THE CARDS ",
     " ==================== ", " YOU BEAT  THE DEALER ", " ==================== "},
    kJustHitAnyKey,
    {PanelStop::kNone, PanelStop::kExplanation, PanelStop::kNone, PanelStop::kSentence,
     PanelStop::kNone}};

}  // namespace

void Game::DealerNatural() {
  ClearBox();
  PrintAt(17, 3, 16, 4, "  *                *  ");
  constexpr std::string_view kDealerHas = "THE DEALER HAS";
  PrintAt(17, 7, 15, 4, kDealerHas);
  NarrateLine(kDealerHas);
  ShowMessages(18, kDealerHasQuintaro, kDealerHasQuintaroStops);
  ShowPrompt(" (ANY KEY - SEE CARD) ");
  ShrillLong(con);
  WaitKey();
  ClearBox();

  TurnHoleCard();

  // With two naturals SettleHand is skipped, so the bankroll stays as it was and no result line is
  // drawn.
  if (IsNatural(gs.playerCard1, gs.playerCard2)) {
    ShowPanel(kBrokeEven);
    EnglishSiren(con);
    WaitKey();
  } else {
    ShowPanel(kDealerWon);
    RingLow(con);
    WaitKey();
    // SettleHand tests the dealer's natural again, draws its own result box and takes the single
    // bet: $50 from $5,000 leaves $4,950. If less than the smallest bet remains, the program ends
    // inside this call.
    SettleHand();
  }
  ShortenMessageBox(con);
  EndRound();
}

// BetPrompt has already ruled out a dealer's natural, so the outcome is settled before the hole
// card is turned and the winning panel needs no test.
void Game::PlayerNatural() {
  ShowBanner(con, " YOU HIT ", " * 2 1 * ", 31, 4);
  ShowPanel(kSeeIfDealerHasIt);
  HighNote(con);
  WaitKey();

  TurnHoleCard();

  ShowPanel(kPlayerWon);
  RingMedium(con);
  WaitKey();
  BlankBanners(con);
  ShortenMessageBox(con);
  ShowHandResult();
  // PayoutOf pays a natural twice the stake when the dealer has 20 or less, so a $100 bet adds
  // $200.
  SettleHand();
  EndRound();
}

}  // namespace quintaro
