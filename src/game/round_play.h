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
// red) of the message box.
struct MessagePanel {
  std::string_view lines[5];
  std::string_view prompt;
};

// The double down's announcement, for the hand and for either split hand.
inline constexpr MessagePanel kBetDoubled = {
    {"       YOUR BET       ", " IS NOW BEING DOUBLED ", "                      ",
     " AND YOU WILL RECEIVE ", "   ONLY 1 MORE CARD   "},
    "  (ANY KEY FOR CARD)  "};

// Where the round loop goes on after a round.
enum class Entry { kRoundStart, kBetPrompt };

class Game {
 public:
  Game(Console& console, CardSource& card_source) : con(console), cards(card_source) {}

  // --- session (session.cpp) ----------------------------------------------------------------
  [[noreturn]] void Run();
  void StartSession();
  void RoundStart();  // the bankroll line, and the endings
  Entry BetPrompt();  // one round from the bet prompt to its end

  // --- betting (betting.cpp, MISTAKES.cpp) --------------------------------------------------
  void PlaceBet();
  void ShowBetTooLow();
  void ShowBetTooHigh();
  void ShowBetOverBankroll();

  // --- dealing (dealing.cpp, DEAL_CAR.cpp) --------------------------------------------------
  void PickCard(float& rank, float& suit);
  void ShowDrawnCard(float row, float col);  // GET_CARD of the drawn card there, then Click
  void DealOpeningHand();
  bool DealerHasNatural();  // sets dealerPairTotal
  bool PlayerHasNatural();  // sets playerPairTotal
  void DealPlayerCard3();
  void DealPlayerCard4();
  void DealPlayerCard5();
  void ShowHandResult();

  // --- player's turn (player_turn.cpp, OPTION_1.cpp, MENU_1.cpp) ----------------------------
  // Returns with the hand complete, or with handMode 44 or 66 for the split hands.
  void PlayPlayerTurn();
  void ShowFirstOptions();
  void ShowHitStandOptions();
  void ShowSplitHandOptions();

  // --- dealer's turn (dealer_turn.cpp) ------------------------------------------------------
  void DealerTurn();
  void DealDealerCard(int k);  // k = 3 .. 8

  // --- settlement and the next hand (settlement.cpp) ----------------------------------------
  void SettleHand();
  void ShowBankroll();      // the line, then the endings
  void ShowBankrollLine();  // the line alone
  void EndIfBankBrokenOrMoneyGone();
  void EndRound();
  // "  THE DEALER HAS:" with the dealer's final total at row 21, the key prompt at row 22.
  void ShowDealerHasLine();
  // The result of a settled hand at row 22 from `col`: won, lost or tied, with its sound.
  void ShowSettlementResult(float amount, int col);

  // --- naturals (naturals.cpp) --------------------------------------------------------------
  void DealerNatural();
  void PlayerNatural();

  // --- split hands (owned by the split module) ----------------------------------------------
  void PlaySplitHands();
  void ShowSplitPanel();
  void DealBothNewHands();
  void PlaySplitHand(int h);
  void DealSplitCard(int h, int k);
  void ShowSplitHandResult(int h);
  void RecapSplitHands();
  void SettleSplitHand(int h);

  // --- the message box and small shared steps (messages.cpp) --------------------------------
  void PrintAt(int row, int col, int fg, int bg, std::string_view text);  // Locate, colour, line
  void ShowMessage(int row, std::string_view line);  // a panel line at column 3, 15 on 4
  void ShowPrompt(std::string_view prompt);          // the key prompt at row 22, 0 on 4
  void ShowMessages(int first_row, std::span<const std::string_view> lines);
  void ShowPanel(const MessagePanel& panel);
  void ClearBox();                // CLEAR_BX at (boxRow, boxCol)
  void WaitKey();                 // waits for any key into `key`
  bool KeyIs(char letter) const;  // `key` is the letter in either case
  // Waits until a key is one of the capital `letters` in either case; returns the capital.
  char WaitForLetter(std::string_view letters);
  // A double-line frame 24 columns wide in 15 on 4 from row `top` to row `bottom` at `col`,
  // its inside blank.
  void DrawResultBox(int top, int bottom, int col);

  Console& con;
  CardSource& cards;
  GameState gs;
};

}  // namespace quintaro
