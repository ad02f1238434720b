// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The round procedures of a session: each phase is a procedure without arguments over the one
// state record, drawing, reading and sounding through the console.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"
#include "game/game.h"
#include "game/game_state.h"

namespace quintaro {

// Five message lines (rows 17 to 21, bright white on red) and the key prompt (row 22, black on
// red) of the message box, with the lines that end a sentence when the panel is said in words.
struct MessagePanel {
  std::string_view lines[5];
  std::string_view prompt;
  PanelStop stops[5] = {};
};

// The double down's announcement, for the hand and for either split hand.
inline constexpr MessagePanel kBetDoubled = {
    {"       YOUR BET       ", " IS NOW BEING DOUBLED ", "                      ",
     " AND YOU WILL RECEIVE ", "   ONLY 1 MORE CARD   "},
    "  (ANY KEY FOR CARD)  ",
    {PanelStop::kNone, PanelStop::kNone, PanelStop::kNone, PanelStop::kNone,
     PanelStop::kExplanation}};

// The key prompt of most panels, and of the panels before the hole card is turned.
inline constexpr std::string_view kJustHitAnyKey = "  (JUST HIT ANY KEY)  ";
inline constexpr std::string_view kAnyKeyTurnsCard = " (ANY KEY TURNS CARD) ";

// The stake line of the score box while a hand is played.
inline constexpr std::string_view kYourBetIsLine = " YOUR BET IS: $##,###";

// Where the round loop goes on after a round.
enum class Entry { kRoundStart, kBetPrompt };

struct CardPlace;
struct HandTable;

// Each procedure under the file that holds it.
class Game {
 public:
  Game(Console& console, CardSource& card_source) : con(console), cards(card_source) {}

  // --- session.cpp --------------------------------------------------------------------------
  [[noreturn]] void Run();  // the start-up, then the round loop with its two entries
  void StartSession();      // title, instructions, the limit choice and the opening credit
  void RoundStart();        // the bankroll line, and the endings
  Entry BetPrompt();        // one round from the bet prompt to its end

  // --- betting.cpp (with MISTAKES) ----------------------------------------------------------
  void PlaceBet();             // the bet prompt, its checks and the bet line
  void ShowBetTooLow();        // MISTAKES: under $10
  void ShowBetTooHigh();       // MISTAKES: over $500
  void ShowBetOverBankroll();  // MISTAKES: more than the bankroll

  // --- dealing.cpp (with DEAL_CAR) ----------------------------------------------------------
  Card PickCard();               // the next card, also in cardRank and cardSuit
  void SetDrawnCard(Card card);  // cardRank and cardSuit, as GET_CARD takes them
  // GET_CARD of the drawn card there, `told` in words, then Click.
  void ShowDrawnCard(CardPlace place, const NarrationEvent& told);
  void TurnHoleCard();                              // the hole card face up at its place
  void DealOpeningHand();                           // four backs, then three cards turned up
  bool DealerHasNatural();                          // sets dealerPairTotal
  bool PlayerHasNatural();                          // sets playerPairTotal
  void DealHandCard(const HandTable& hand, int k);  // the box emptied, card k dealt face up
  void DealPlayerCard3();                           // the player's third card
  void DealPlayerCard4();                           // the player's fourth card
  void DealPlayerCard5();                           // the player's fifth card
  void ShowHandResult();                            // the result box under the player's cards
  void ShowResultOf(const HandTable& hand);         // the result box under any hand's cards

  // --- player_turn.cpp (with OPTION_1 and MENU_1) -------------------------------------------
  // Returns with the hand complete, or with handMode 44 or 66 for the split hands.
  void PlayPlayerTurn();
  void HitHand(const HandTable& hand);             // hits from the third card on, up to five cards
  void DealDoubleDownCard(const HandTable& hand);  // the one card of a double down
  void ShowFirstOptions();      // OPTION_1: the five options of the first decision
  void ShowHitStandOptions();   // MENU_1: hit or stand
  void ShowSplitHandOptions();  // MENU_1: hit, stand or double a split hand

  // --- dealer_turn.cpp ----------------------------------------------------------------------
  void DealerTurn();           // the hole card turned, the dealer's draws and the verdict
  void DealDealerCard(int k);  // k = 1, the up card, and 3 .. 8

  // --- settlement.cpp -----------------------------------------------------------------------
  void SettleHand();  // the unsplit hand against the dealer, and the money
  void CountFinalTotals(const HandTable& hand);  // the hand's and the dealer's final totals
  void PayHand(const HandTable& hand,
               int split_hand = 0);  // the hand paid against the dealer, and its result line
  void ShowBankroll();               // the line, then the endings
  void ShowBankrollLine();           // the line alone
  void EndIfBankBrokenOrMoneyGone();
  void EndRound();  // another hand or quit; the table redrawn and the round's fields reset
  // "  THE DEALER HAS:" with the dealer's final total at row 21, the key prompt at row 22.
  void ShowDealerHasLine();
  // The result of a settled hand at row 22 from `col`: won, lost or tied, with its sound.
  void ShowSettlementResult(float amount, int col, int split_hand = 0);

  // --- naturals.cpp -------------------------------------------------------------------------
  void DealerNatural();  // the dealer's natural played out
  void PlayerNatural();  // the player's natural played out

  // --- split_hands.cpp (with SPLIT_PR and SPLIT_CD) -----------------------------------------
  void PlaySplitHands();    // the whole split round
  void ShowSplitPanel();    // SPLIT_PR or SPLIT_CD by the hand mode
  void DealBothNewHands();  // the two new hands' backs
  // --- split_hand_play.cpp ------------------------------------------------------------------
  void PlaySplitHand(int h);         // hand h = 1 or 2 played to its end
  void DealSplitCard(int h, int k);  // card k of hand h
  void ShowSplitHandResult(int h);   // the result box under hand h
  // --- split_settlement.cpp -----------------------------------------------------------------
  void RecapSplitHands();       // both hands recapped and settled, then the endings
  void SettleSplitHand(int h);  // hand h against the dealer

  // --- messages.cpp: the message box and small shared steps ---------------------------------
  void PrintAt(int row, int col, int fg, int bg, std::string_view text);  // Locate, colour, line
  // A panel line at column 3, 15 on 4; `stop` where it ends a sentence in words.
  void ShowMessage(int row, std::string_view line, PanelStop stop = PanelStop::kNone);
  void ShowPrompt(std::string_view prompt);  // the key prompt at row 22, 0 on 4
  void ShowMessages(int first_row, std::span<const std::string_view> lines,
                    std::span<const PanelStop> stops = {});
  void ShowPanel(const MessagePanel& panel);
  // The narration of a line drawn in the message box, and of a result line (with the split hand
  // it settles, 1 or 2).
  void NarrateLine(std::string_view line, PanelStop stop = PanelStop::kNone);
  void NarrateResult(std::string_view line, int split_hand = 0);
  // The stake line of the score box (row 2, column 44): `format` with `stake`, fg on red.
  void ShowStakeLine(std::string_view format, float stake, int fg);
  void ClearBox();  // CLEAR_BX at (boxRow, boxCol)
  // A double-line frame 24 columns wide in 15 on 4 from row `top` to row `bottom` at `col`,
  // its inside blank.
  void DrawResultBox(int top, int bottom, int col);

  // --- key_waits.cpp: the waits for the player's keys ---------------------------------------
  void WaitKey();                 // waits for any key into `key`
  void WaitChoiceKey();           // waits for a key into `key` where only some keys answer
  bool KeyIs(char letter) const;  // `key` is the letter in either case
  // Waits until a key is one of the capital `letters` in either case; returns the capital.
  char WaitForLetter(std::string_view letters);

  Console& con;
  CardSource& cards;
  GameState gs;
};

}  // namespace quintaro
