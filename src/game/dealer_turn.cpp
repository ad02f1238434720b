// The dealer's turn: the hole card turned, then, when a hand is left to beat, cards drawn to 17
// by the house rule (at most eight), and the verdict.
#include "console/number_format.h"
#include "display/display.h"
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "game/split_hands.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

struct DealerSlot {
  CardPlace place;
  int RoundFields::*card;
  int RoundFields::*total;
  int RoundFields::*hardTotal;
};

// Indexed by the card's number k; cards 1 and 2 are dealt by the opening deal.
constexpr DealerSlot kDealerSlots[9] = {
    {},
    {kDealerUpCardPlace, &RoundFields::dealerCard1, nullptr, nullptr},
    {kHoleCardPlace, &RoundFields::dealerCard2, nullptr, nullptr},
    {{8, 2}, &RoundFields::dealerCard3, &RoundFields::dealerTotal3, &RoundFields::dealerHardTotal3},
    {{8, 15},
     &RoundFields::dealerCard4,
     &RoundFields::dealerTotal4,
     &RoundFields::dealerHardTotal4},
    {{10, 2},
     &RoundFields::dealerCard5,
     &RoundFields::dealerTotal5,
     &RoundFields::dealerHardTotal5},
    {{10, 15},
     &RoundFields::dealerCard6,
     &RoundFields::dealerTotal6,
     &RoundFields::dealerHardTotal6},
    {{12, 2},
     &RoundFields::dealerCard7,
     &RoundFields::dealerTotal7,
     &RoundFields::dealerHardTotal7},
    {{12, 15},
     &RoundFields::dealerCard8,
     &RoundFields::dealerTotal8,
     &RoundFields::dealerHardTotal8},
};

constexpr MessagePanel kDealerMustTry = {
    {"  IT IS NOW TIME FOR  ", "      THE DEALER      ", "  TO TRY TO BEAT YOU  ",
     " HE MUST HIT ON:   16 ", " HE MUST STAND ON: 17 "},
    " (ANY KEY TURNS CARD) "};

constexpr std::string_view kDealerMustDraw[] = {"  THIS CASINO DEALER  ", "   HAS LESS THAN 17   ",
                                                "   HE NEEDS TO DRAW   "};

// The count and the sum of the dealer's first k cards.
void CountDealerCards(GameState& gs, int k) {
  const auto cards = DealerCardsOf(gs);
  const HandTotals totals = HandCount(std::span(cards).first(static_cast<std::size_t>(k)));
  gs.*kDealerSlots[k].hardTotal = totals.plain;
  gs.*kDealerSlots[k].total = totals.best;
}

void ShowVerdict(Game& game) {
  GameState& gs = game.gs;
  gs.dealerFinalTotal = HandCount(DealerCardsOf(gs)).best;
  game.ShowDealerHasLine();
  ShowBanner(game.con, "  CHECK  ", " IT OUT! ", 16, 7);
  RingMedium(game.con);
  game.WaitKey();
  BlankBanners(game.con);
}

void ShowBustVerdict(Game& game) {
  game.ShowMessage(21, "  THE DEALER BUSTED!  ");
  game.ShowPrompt(kJustHitAnyKey);
  ShowBanner(game.con, " DEALERS ", " OVER 21 ", 16, 7);
  EnglishSiren(game.con);
  game.WaitKey();
  BlankBanners(game.con);
}

}  // namespace

void Game::DealDealerCard(int k) {
  PickCard(gs.cardRank, gs.cardSuit);
  ShowDrawnCard(kDealerSlots[k].place);
  gs.*kDealerSlots[k].card = CardValue(gs.cardRank);
}

void Game::DealerTurn() {
  const auto player = CardsOf(gs, kPlayerHand);
  const auto split1 = CardsOf(gs, kSplitHands[0].table);
  const auto split2 = CardsOf(gs, kSplitHands[1].table);
  const int p = HandCount(player).plain;
  const bool main_five_cards = HoldsFiveCards(player);
  const int s1 = HandCount(split1).plain;
  const int s2 = HandCount(split2).plain;
  const bool split_five_cards = HoldsFiveCards(split1) && HoldsFiveCards(split2);
  const bool player_hand_decided = p >= kBust || (main_five_cards && p <= 21);
  const bool split_hands_busted = s1 >= kBust && s2 >= kBust;

  // The announcement.
  if (player_hand_decided) {
    // nothing to announce
  } else if (split_hands_busted) {
    BlankBanners(con);
  } else {
    ClearBox();
    gs.holeValueSeen = CardValue(static_cast<float>(gs.holeRank));
    if (gs.dealerCard1 + gs.holeValueSeen < 17) {
      ShowPanel(kDealerMustTry);
      MediumLowHigh(con);
      WaitKey();
      BlankBanners(con);
    } else {
      PrintAt(kBannerPlaces[2].row, kBannerPlaces[2].col, 4, 4, "         ");
      PrintAt(kBannerPlaces[3].row, kBannerPlaces[3].col, 4, 4, "         ");
    }
  }

  TurnHoleCard();

  // Whether the dealer plays.
  if (gs.dealerCard1 + gs.holeValueSeen >= 17) {
    ShortenMessageBox(con);
    ShowVerdict(*this);
    return;
  }
  if (player_hand_decided || split_hands_busted || (split_five_cards && s1 <= 21 && s2 <= 21)) {
    ShortenMessageBox(con);
    return;
  }

  // The two-card count: the soft total when an ace counts 11, else the sum.
  const auto dealer = DealerCardsOf(gs);
  const HandTotals pair = HandCount(std::span(dealer).first(2));
  if (pair.best != pair.plain) {
    gs.dealerSoftPair = pair.best;
  } else {
    gs.dealerHardPair = pair.plain;
  }
  gs.dealerTotal = gs.dealerSoftPair >= 1 ? gs.dealerSoftPair : gs.dealerHardPair;
  if (gs.dealerTotal >= 17) {
    ShortenMessageBox(con);
    ShowVerdict(*this);
    return;
  }

  // The dealer must draw.
  ClearBox();
  ShowMessage(17, "  THE DEALER'S CARDS  ");
  con.Locate(18, 3);
  con.SetColor(15, 4);
  constexpr std::string_view kTotal = "      TOTAL: ";
  con.PrintText(kTotal);
  con.PrintNumber(static_cast<float>(gs.dealerTotal));
  NarrateLine(Text(kTotal) + PlainNumberText(static_cast<float>(gs.dealerTotal)));
  ShowMessages(19, kDealerMustDraw);
  ShowPrompt("(ANY KEY TO DEAL CARD)");
  TwoNotesSame(con);
  WaitKey();
  ShortenMessageBox(con);

  for (int k = 3; k <= 8; ++k) {
    DealDealerCard(k);
    if (k == 3) {
      gs.dealerPairTotal = gs.dealerSoftPair = gs.dealerHardPair = 0;
    } else {
      gs.*kDealerSlots[k - 1].total = gs.*kDealerSlots[k - 1].hardTotal = 0;
    }
    CountDealerCards(gs, k);
    const int total = gs.*kDealerSlots[k].total;
    if (total >= kBust) {
      ShowBustVerdict(*this);
      return;
    }
    if (total >= 17 || k == 8) {
      ShowVerdict(*this);
      return;
    }
    if (k == 3) {
      ShowMessage(21, " THE DEALERS UNDER 17 ");
      ShowPrompt(" (ANY KEY  WILL DEAL) ");
    }
    HighNote(con);
    WaitKey();
  }
}

}  // namespace quintaro
