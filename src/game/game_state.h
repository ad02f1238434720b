// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The one state record of a session: every field the round procedures read and write.
#pragma once

#include "console/screen_types.h"

namespace quintaro {

// Fields grouped by how long they live. GameState joins the groups into one record, so every
// field is reached by its own name (gs.bankroll, gs.split2Total4); EndRound sets the whole
// RoundFields group back to 0 in one step.

// The keyboard texts and the fields that live for the whole session. The drawn card's position
// and the player's two ranks are round values too, but the next deal overwrites them before
// any use, so the end of a round leaves them as they are.
struct SessionFields {
  KeyText key;    // the last key read by any wait or menu
  Text betEntry;  // the text typed at the bet prompt
  bool instructionsSeen = false;
  float bankLimit = 0;  // 10000, 20000 or 30000
  float bankroll = 0;
  float boxRow = 0, boxCol = 0;    // the message box corner: always 16, 2
  float backRow = 0, backCol = 0;  // where a card back is drawn
  float cardRow = 0, cardCol = 0;  // top-left corner of the drawn card's picture
  int playerRank1 = 0, playerRank2 = 0;
};

// Everything that EndRound sets back to 0.
struct RoundFields {
  // Stakes.
  float bet = 0;  // doubled in place by a double down
  float baseBet = 0;
  float splitBet1 = 0, splitBet2 = 0;

  // The drawn card: rank 1 (ace) to 13 (king), suit 1 to 4.
  float cardRank = 0, cardSuit = 0;

  // The opening deal and the player's hand. Card values: rank capped at 10, ace 1, 0 = none.
  int playerCard1 = 0, playerCard2 = 0, playerCard3 = 0, playerCard4 = 0, playerCard5 = 0;
  int dealerCard1 = 0;
  int holeRank = 0, holeSuit = 0;
  int dealerCard2 = 0;
  int dealerPairTotal = 0;
  int playerPairTotal = 0;
  int softTotal2 = 0, hardTotal2 = 0;
  int total3 = 0, total4 = 0, total5 = 0;
  int hardTotal3 = 0, hardTotal4 = 0, hardTotal5 = 0;
  int handMode = 0;     // 44 split a true pair, 66 split any two cards
  int fiveCardWin = 0;  // 99 for five cards under 21

  // The dealer's turn.
  int dealerCard3 = 0, dealerCard4 = 0, dealerCard5 = 0, dealerCard6 = 0, dealerCard7 = 0,
      dealerCard8 = 0;
  int holeValueSeen = 0;
  int dealerSoftPair = 0, dealerHardPair = 0;
  int dealerTotal = 0;
  int dealerTotal3 = 0, dealerTotal4 = 0, dealerTotal5 = 0, dealerTotal6 = 0, dealerTotal7 = 0,
      dealerTotal8 = 0;
  int dealerHardTotal3 = 0, dealerHardTotal4 = 0, dealerHardTotal5 = 0, dealerHardTotal6 = 0,
      dealerHardTotal7 = 0, dealerHardTotal8 = 0;
  int dealerFinalTotal = 0;

  // Settlement of an unsplit hand.
  int playerFinalTotal = 0;
  float payout = 0;

  // Split hands: hand 1 starts from the player's second card, hand 2 from the first.
  int split1Card1 = 0, split1Card2 = 0, split1Card3 = 0, split1Card4 = 0, split1Card5 = 0;
  int split2Card1 = 0, split2Card2 = 0, split2Card3 = 0, split2Card4 = 0, split2Card5 = 0;
  int split1PairTotal = 0, split2PairTotal = 0;
  int split1SoftTotal2 = 0, split2SoftTotal2 = 0;
  int split1HardTotal2 = 0, split2HardTotal2 = 0;
  int split1Total3 = 0, split1Total4 = 0, split1Total5 = 0;
  int split2Total3 = 0, split2Total4 = 0, split2Total5 = 0;
  int split1HardTotal3 = 0, split1HardTotal4 = 0, split1HardTotal5 = 0;
  int split2HardTotal3 = 0, split2HardTotal4 = 0, split2HardTotal5 = 0;
  int split1FiveCard = 0, split2FiveCard = 0;  // 99 for five cards under 22
  float split1DoubledBet = 0;

  // Settlement of split hands.
  int split1FinalTotal = 0, split2FinalTotal = 0;
  float split1Payout = 0, split2Payout = 0;
  int split1Won = 0, split2Won = 0;  // 88 for a hand settled as a win

  friend bool operator==(const RoundFields&, const RoundFields&) = default;
};

struct GameState : SessionFields, RoundFields {};

// The smallest bet the table takes: a bankroll below it can play no more.
inline constexpr float kMinimumBet = 10.0f;

// The small codes the state uses.
inline constexpr int kSplitPair = 44;
inline constexpr int kSplitAny = 66;
inline constexpr int kFiveCardWinner = 99;
inline constexpr int kSplitHandWon = 88;

}  // namespace quintaro
