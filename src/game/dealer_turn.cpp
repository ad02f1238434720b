// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The dealer's turn: the hole card turned, then, when a hand is left to beat, cards drawn to 17
// by the house rule (at most eight), and the verdict.
#include "console/number_format.h"
#include "display/display.h"
#include "game/card_narration.h"
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "game/split_hands.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

// The turn is driven by one table whose index is the card's number: DealDealerCard takes the place
// and the card field from it, and the drawing loop in DealerTurn takes the count fields, both the
// card's own and those of the card before. DealerTurn works out whether a hand is left to beat,
// turns the hole card, then stands on two cards or draws. Each draw is recorded in its field first
// and counted from the fields afterwards, so the table and DealerCardsOf must agree on the order
// of the cards.
struct DealerSlot {
  CardPlace place;
  int RoundFields::*card;
  CountFields counts;  // the count and the sum after this card
};

// Indexed by the card's number k; cards 1 and 2 are dealt by the opening deal, and the pair's
// counts are the soft and the hard pair.
constexpr DealerSlot kDealerSlots[9] = {
    {},
    {.place = kDealerUpCardPlace, .card = &RoundFields::dealerCard1, .counts = {}},
    {.place = kHoleCardPlace,
     .card = &RoundFields::dealerCard2,
     .counts = {&RoundFields::dealerSoftPair, &RoundFields::dealerHardPair}},
    {.place = {8, 2},
     .card = &RoundFields::dealerCard3,
     .counts = {&RoundFields::dealerTotal3, &RoundFields::dealerHardTotal3}},
    {.place = {8, 15},
     .card = &RoundFields::dealerCard4,
     .counts = {&RoundFields::dealerTotal4, &RoundFields::dealerHardTotal4}},
    {.place = {10, 2},
     .card = &RoundFields::dealerCard5,
     .counts = {&RoundFields::dealerTotal5, &RoundFields::dealerHardTotal5}},
    {.place = {10, 15},
     .card = &RoundFields::dealerCard6,
     .counts = {&RoundFields::dealerTotal6, &RoundFields::dealerHardTotal6}},
    {.place = {12, 2},
     .card = &RoundFields::dealerCard7,
     .counts = {&RoundFields::dealerTotal7, &RoundFields::dealerHardTotal7}},
    {.place = {12, 15},
     .card = &RoundFields::dealerCard8,
     .counts = {&RoundFields::dealerTotal8, &RoundFields::dealerHardTotal8}},
};

constexpr MessagePanel kDealerMustTry = {
    {"  IT IS NOW TIME FOR  ", "      THE DEALER      ", "  TO TRY TO BEAT YOU  ",
     " HE MUST HIT ON:   16 ", " HE MUST STAND ON: 17 "},
    kAnyKeyTurnsCard,
    {PanelStop::kNone, PanelStop::kNone, PanelStop::kExplanation, PanelStop::kExplanation,
     PanelStop::kExplanation}};

constexpr std::string_view kDealerMustDraw[] = {"  THIS CASINO DEALER  ", "   HAS LESS THAN 17   ",
                                                "   HE NEEDS TO DRAW   "};
constexpr PanelStop kDealerMustDrawStops[] = {PanelStop::kNone, PanelStop::kExplanation,
                                              PanelStop::kExplanation};

// Recounts from the recorded cards, so it serves a stand on two cards as well as one after draws.
void ShowVerdict(Game& game) {
  GameState& gs = game.gs;
  gs.dealerFinalTotal = HandCount(DealerCardsOf(gs)).best;
  game.ShowDealerHasLine();
  ShowBanner(game.con, "  CHECK  ", " IT OUT! ", 16, 7);
  RingMedium(game.con);
  game.WaitKey();
  BlankBanners(game.con);
}

// Leaves dealerFinalTotal as it was; only ShowVerdict sets it.
void ShowBustVerdict(Game& game) {
  game.ShowMessage(21, "  THE DEALER BUSTED!  ", PanelStop::kSentence);
  game.ShowPrompt(kJustHitAnyKey);
  ShowBanner(game.con, " DEALERS ", " OVER 21 ", 16, 7);
  EnglishSiren(game.con);
  game.WaitKey();
  BlankBanners(game.con);
}

}  // namespace

// PickCard must come first, because the event reads the drawn card from gs. The event puts the
// value in its own copy of the hand, so the field can be written last. k runs from 1 to 8.
void Game::DealDealerCard(int k) {
  const Card card = PickCard();
  ShowDrawnCard(kDealerSlots[k].place, DealerCardEvent(gs, k));
  gs.*kDealerSlots[k].card = CardValue(card.rank);
}

void Game::DealerTurn() {
  const auto player = CardsOf(gs, kPlayerHand);
  const auto split1 = CardsOf(gs, kSplitHands[0].table);
  const auto split2 = CardsOf(gs, kSplitHands[1].table);
  const bool player_hand_decided = HandCount(player).plain >= kBust || FiveCardsPay(player);
  // Hands that were not split hold zeros and sum to 0, so this stays false for them. One busted
  // hand is not enough, as the other may still need the dealer's total.
  const bool split_hands_busted =
      HandCount(split1).plain >= kBust && HandCount(split2).plain >= kBust;
  const bool split_hands_paid = FiveCardsPay(split1) && FiveCardsPay(split2);

  // The announcement.
  if (player_hand_decided) {
    // nothing to announce
  } else if (split_hands_busted) {
    BlankBanners(con);
  } else {
    ClearBox();
    // Set only when the hand is announced. Left at 0 on the other paths, it keeps the sum tested
    // below at 10 or less, so no verdict is shown there.
    gs.holeValueSeen = CardValue(gs.holeRank);
    // A plain sum, with an ace as 1: ace and 6 give 7 and bring up the panel, though the soft
    // count further down makes 17 and stands.
    if (gs.dealerCard1 + gs.holeValueSeen < 17) {
      ShowPanel(kDealerMustTry);
      MediumLowHigh(con);
      WaitKey();
      BlankBanners(con);
    } else {
      BlankBannerColumn(con, kBannerCols[1]);
    }
  }

  TurnHoleCard();

  // Whether the dealer plays.
  if (gs.dealerCard1 + gs.holeValueSeen >= 17) {
    ShortenMessageBox(con);
    ShowVerdict(*this);
    return;
  }
  if (player_hand_decided || split_hands_busted || split_hands_paid) {
    ShortenMessageBox(con);
    return;
  }

  // Fills just one of the two fields, so a soft pair still at 0 means the hard one holds the
  // count: ace and 5 give soft 16, 10 and 6 give hard 16.
  KeepTwoCardCount(gs.dealerCard1, gs.dealerCard2, gs.dealerSoftPair, gs.dealerHardPair);
  gs.dealerTotal = gs.dealerSoftPair >= 1 ? gs.dealerSoftPair : gs.dealerHardPair;
  if (gs.dealerTotal >= 17) {
    ShortenMessageBox(con);
    ShowVerdict(*this);
    return;
  }

  // The dealer must draw.
  ClearBox();
  ShowMessage(17, "  THE DEALER'S CARDS  ", PanelStop::kSentence);
  con.Locate(18, 3);
  con.SetColor(15, 4);
  constexpr std::string_view kTotal = "      TOTAL: ";
  con.PrintText(kTotal);
  con.PrintNumber(static_cast<float>(gs.dealerTotal));
  NarrateLine(Text(kTotal) + PlainNumberText(static_cast<float>(gs.dealerTotal)),
              PanelStop::kSentence);
  ShowMessages(19, kDealerMustDraw, kDealerMustDrawStops);
  ShowPrompt("(ANY KEY TO DEAL CARD)");
  TwoNotesSame(con);
  WaitKey();
  ShortenMessageBox(con);

  for (int k = 3; k <= 8; ++k) {
    DealDealerCard(k);
    // Clears the previous counts before the new ones are written, so only the latest card count
    // has nonzero fields.
    ForgetCountsBefore(gs, k, kDealerSlots[k - 1].counts, &RoundFields::dealerPairTotal);
    CountFirstCards(gs, DealerCardsOf(gs), k, kDealerSlots[k].counts);
    // The ace falls back to 1 by itself: ace, 5 and 10 sum to 16, which is not under 12, so the
    // total is 16 and the dealer draws again.
    const int total = gs.*kDealerSlots[k].counts.count;
    // Tested before the stand, since a bust is also 17 or more.
    if (total >= kBust) {
      ShowBustVerdict(*this);
      return;
    }
    // The eighth card ends the turn even under 17, as with eight twos, which make 16.
    if (total >= 17 || k == 8) {
      ShowVerdict(*this);
      return;
    }
    if (k == 3) {
      ShowMessage(21, " THE DEALERS UNDER 17 ", PanelStop::kSentence);
      ShowPrompt(" (ANY KEY  WILL DEAL) ");
    }
    HighNote(con);
    WaitKey();
  }
}

}  // namespace quintaro
