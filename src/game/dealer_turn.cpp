// The dealer's turn: the hole card turned, then, when a hand is left to beat, cards drawn to 17
// by the house rule (at most eight), and the verdict.
#include "display/display.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

struct DealerSlot {
  float row;
  float col;
  int RoundFields::*card;
  int RoundFields::*total;
  int RoundFields::*hardTotal;
};

// Indexed by the card's number k; cards 1 and 2 are dealt by the opening deal.
constexpr DealerSlot kDealerSlots[9] = {
    {},
    {6, 15, &RoundFields::dealerCard1, nullptr, nullptr},
    {6, 2, &RoundFields::dealerCard2, nullptr, nullptr},
    {8, 2, &RoundFields::dealerCard3, &RoundFields::dealerTotal3, &RoundFields::dealerHardTotal3},
    {8, 15, &RoundFields::dealerCard4, &RoundFields::dealerTotal4, &RoundFields::dealerHardTotal4},
    {10, 2, &RoundFields::dealerCard5, &RoundFields::dealerTotal5, &RoundFields::dealerHardTotal5},
    {10, 15, &RoundFields::dealerCard6, &RoundFields::dealerTotal6, &RoundFields::dealerHardTotal6},
    {12, 2, &RoundFields::dealerCard7, &RoundFields::dealerTotal7, &RoundFields::dealerHardTotal7},
    {12, 15, &RoundFields::dealerCard8, &RoundFields::dealerTotal8, &RoundFields::dealerHardTotal8},
};

constexpr MessagePanel kDealerMustTry = {
    {"  IT IS NOW TIME FOR  ", "      THE DEALER      ", "  TO TRY TO BEAT YOU  ",
     " HE MUST HIT ON:   16 ", " HE MUST STAND ON: 17 "},
    " (ANY KEY TURNS CARD) "};

constexpr std::string_view kDealerMustDraw[] = {"  THIS CASINO DEALER  ", "   HAS LESS THAN 17   ",
                                                "   HE NEEDS TO DRAW   "};

bool AllFiveDealt(int c1, int c2, int c3, int c4, int c5) {
  return c1 >= 1 && c2 >= 1 && c3 >= 1 && c4 >= 1 && c5 >= 1;
}

// The dealer's first k card values added, and the same with one ace counted 11.
void CountDealerCards(GameState& gs, int k) {
  int sum = 0;
  bool ace = false;
  for (int j = 1; j <= k; ++j) {
    sum += gs.*kDealerSlots[j].card;
    ace = ace || gs.*kDealerSlots[j].card == kAce;
  }
  gs.*kDealerSlots[k].hardTotal = sum;
  gs.*kDealerSlots[k].total = sum <= 11 && ace ? sum + 10 : sum;
}

void ShowVerdict(Game& game) {
  GameState& gs = game.gs;
  gs.dealerFinalTotal = HandTotal({gs.dealerCard1, gs.dealerCard2, gs.dealerCard3, gs.dealerCard4,
                                   gs.dealerCard5, gs.dealerCard6, gs.dealerCard7, gs.dealerCard8});
  game.ShowDealerHasLine();
  ShowBanner(game.con, "  CHECK  ", " IT OUT! ", 16, 7);
  RingMedium(game.con);
  game.WaitKey();
  BlankBanners(game.con);
}

void ShowBustVerdict(Game& game) {
  game.ShowMessage(21, "  THE DEALER BUSTED!  ");
  game.ShowPrompt("  (JUST HIT ANY KEY)  ");
  ShowBanner(game.con, " DEALERS ", " OVER 21 ", 16, 7);
  EnglishSiren(game.con);
  game.WaitKey();
  BlankBanners(game.con);
}

}  // namespace

void Game::DealDealerCard(int k) {
  PickCard(gs.cardRank, gs.cardSuit);
  ShowDrawnCard(kDealerSlots[k].row, kDealerSlots[k].col);
  gs.*kDealerSlots[k].card = CardValue(gs.cardRank);
}

void Game::DealerTurn() {
  const int p =
      PlainSum({gs.playerCard1, gs.playerCard2, gs.playerCard3, gs.playerCard4, gs.playerCard5});
  const bool main_five_cards =
      AllFiveDealt(gs.playerCard1, gs.playerCard2, gs.playerCard3, gs.playerCard4, gs.playerCard5);
  const int s1 =
      PlainSum({gs.split1Card1, gs.split1Card2, gs.split1Card3, gs.split1Card4, gs.split1Card5});
  const int s2 =
      PlainSum({gs.split2Card1, gs.split2Card2, gs.split2Card3, gs.split2Card4, gs.split2Card5});
  const bool split_five_cards =
      AllFiveDealt(gs.split1Card1, gs.split1Card2, gs.split1Card3, gs.split1Card4,
                   gs.split1Card5) &&
      AllFiveDealt(gs.split2Card1, gs.split2Card2, gs.split2Card3, gs.split2Card4, gs.split2Card5);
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

  gs.cardRank = static_cast<float>(gs.holeRank);
  gs.cardSuit = static_cast<float>(gs.holeSuit);
  ShowDrawnCard(6, 2);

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

  // The two-card count.
  const int pair = gs.dealerCard1 + gs.dealerCard2;
  if (HoldsAce({gs.dealerCard1, gs.dealerCard2})) {
    if (pair <= 11) gs.dealerSoftPair = pair + 10;
  } else {
    gs.dealerHardPair = pair;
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
  con.PrintText("      TOTAL: ");
  con.PrintNumber(static_cast<float>(gs.dealerTotal));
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
