// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The two split hands side by side: where each one's cards, result box and settlement line go,
// and which fields of the state record hold its cards, counts, stake and result.
#pragma once

#include <string_view>

#include "game/game_state.h"
#include "game/hand_table.h"

namespace quintaro {

struct SplitHand {
  // Card 1 is the opening card the hand keeps where it lies; card 2's place is where the hand's
  // card back is laid first.
  HandTable table;
  std::string_view play_notice;   // the notice line before the hand is played
  std::string_view recap_notice;  // the notice line before the hand is settled
  std::string_view bet_was_line;  // the stake line of the recap

  int RoundFields::*opening_card;   // the player's card the hand starts from
  float RoundFields::*doubled_bet;  // only hand 1 keeps its doubled stake apart
  int RoundFields::*won;
};

// Five cards win when they are paid as five cards.
inline constexpr bool SplitFiveCardWin(HandTotals t) {
  return t.plain <= kFiveCardsPayAtMost;
}

inline constexpr SplitHand kSplitHands[2] = {
    {
        .table =
            {
                .places = {{}, kPlayerCard2Place, {6, 30}, {9, 30}, {9, 43}, {11, 37}},
                .double_down_place = {9, 36},
                .cards = {nullptr, &RoundFields::split1Card1, &RoundFields::split1Card2,
                          &RoundFields::split1Card3, &RoundFields::split1Card4,
                          &RoundFields::split1Card5},
                .pair_total = &RoundFields::split1PairTotal,
                .counts = {nullptr, nullptr, &RoundFields::split1SoftTotal2,
                           &RoundFields::split1Total3, &RoundFields::split1Total4,
                           &RoundFields::split1Total5},
                .sums = {nullptr, nullptr, &RoundFields::split1HardTotal2,
                         &RoundFields::split1HardTotal3, &RoundFields::split1HardTotal4,
                         &RoundFields::split1HardTotal5},
                .five_card = &RoundFields::split1FiveCard,
                .is_five_card_win = SplitFiveCardWin,
                .stake = &RoundFields::splitBet1,
                .final_total = &RoundFields::split1FinalTotal,
                .payout = &RoundFields::split1Payout,
                .result_box_col = 30,
                .result_text_col = 33,
                .settlement_col = 31,
                .shrills_for_five_cards = true,
                .banner_for_natural = true,
                .split_hand = 1,
            },
        .play_notice = "   TO PLAY THE  1ST   ",
        .recap_notice = "TO SEE: 1ST HAND RECAP",
        .bet_was_line = " 1ST BET WAS: $##,###",
        .opening_card = &RoundFields::playerCard2,
        .doubled_bet = &RoundFields::split1DoubledBet,
        .won = &RoundFields::split1Won,
    },
    {
        .table =
            {
                .places = {{}, kPlayerCard1Place, {6, 69}, {9, 56}, {9, 69}, {11, 63}},
                .double_down_place = {9, 63},
                .cards = {nullptr, &RoundFields::split2Card1, &RoundFields::split2Card2,
                          &RoundFields::split2Card3, &RoundFields::split2Card4,
                          &RoundFields::split2Card5},
                .pair_total = &RoundFields::split2PairTotal,
                .counts = {nullptr, nullptr, &RoundFields::split2SoftTotal2,
                           &RoundFields::split2Total3, &RoundFields::split2Total4,
                           &RoundFields::split2Total5},
                .sums = {nullptr, nullptr, &RoundFields::split2HardTotal2,
                         &RoundFields::split2HardTotal3, &RoundFields::split2HardTotal4,
                         &RoundFields::split2HardTotal5},
                .five_card = &RoundFields::split2FiveCard,
                .is_five_card_win = SplitFiveCardWin,
                .stake = &RoundFields::splitBet2,
                .final_total = &RoundFields::split2FinalTotal,
                .payout = &RoundFields::split2Payout,
                .result_box_col = 56,
                .result_text_col = 59,
                .settlement_col = 57,
                .shrills_for_five_cards = true,
                .banner_for_natural = true,
                .split_hand = 2,
            },
        .play_notice = "   TO PLAY THE  2ND   ",
        .recap_notice = "TO SEE: 2ND HAND RECAP",
        .bet_was_line = " 2ND BET WAS: $##,###",
        .opening_card = &RoundFields::playerCard1,
        .doubled_bet = nullptr,
        .won = &RoundFields::split2Won,
    },
};

// Hand h = 1 or 2.
inline const SplitHand& SplitHandOf(int h) {
  return kSplitHands[h - 1];
}

}  // namespace quintaro
