// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The player's turn: the first decision of five options (OPTION_1), hits up to five cards with
// the hit-or-stand panel (MENU_1), the one-card double down, and the hand-over to the split hands.
#include <algorithm>

#include "game/card_narration.h"
#include "game/hand_table.h"
#include "game/hand_values.h"
#include "game/round_play.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

// Takes the player from the first decision to a finished hand, or to a split that is only recorded
// here. PlayPlayerTurn shows the options, waits for a letter and passes control to HitHand, to
// DoubleDown or back to BetPrompt. HitHand and DealDoubleDownCard reach their cards and counts
// through a HandTable, so the split hands run through the same code as the unsplit one. Results
// are left in the game state, where the later settlement finds them.
constexpr MessagePanel kNotATruePair = {
    {"  YOU CHOSE OPTION D  ", "       WHICH IS       ", " TO SPLIT A TRUE PAIR ",
     " THESE 2 CARDS DO NOT ", "   MATCH EACH OTHER   "},
    "(ANY KEY TO TRY AGAIN)",
    {PanelStop::kNone, PanelStop::kNone, PanelStop::kSentence, PanelStop::kNone,
     PanelStop::kSentence}};

constexpr MessagePanel kDoubleBusted = {
    {" ==================== ", "  CAN'T WIN THEM ALL  ", "     BETTER  LUCK     ",
     "   ON THE NEXT HAND   ", " ==================== "},
    kJustHitAnyKey,
    {PanelStop::kNone, PanelStop::kSentence, PanelStop::kNone, PanelStop::kSentence,
     PanelStop::kNone}};

constexpr std::string_view kHitStandOptions[] = {"A = HIT ME ONCE MORE", "B = I'LL STAND PAT"};
constexpr std::string_view kSplitHandOptions[] = {"A = HIT ME ONCE MORE", "B = I'LL STAND PAT",
                                                  "C = ONE CARD-DOUBLE"};

// The choice about the hands in words: each option line is its key letter, then what it does.
void NarrateOptions(Console& con, std::string_view title,
                    std::span<const std::string_view> options) {
  told::Prompt event{.text = Text(title), .about_hands = true};
  for (std::string_view option : options) {
    std::string_view meaning = option.substr(1);
    // Strips the blanks and equals sign after the key letter, so "A = HIT ME ONCE MORE" and "A
    // HIT THESE CARDS" both give just the words. The min covers an option with nothing else after
    // its letter: find_first_not_of then returns npos, and the meaning becomes empty.
    meaning.remove_prefix(std::min(meaning.find_first_not_of(" ="), meaning.size()));
    event.keys.push_back({Text(option.substr(0, 1)), Text(meaning)});
  }
  con.Narrate(event);
}

// Doubles the unsplit hand's bet and deals its single card. The split hands have their own
// version, which also updates their separate stakes.
void DoubleDown(Game& game) {
  GameState& gs = game.gs;
  game.ShowPanel(kBetDoubled);
  game.WaitKey();
  // The doubled amount replaces the bet itself, so $100 becomes $200 before the stake line is
  // redrawn.
  gs.bet = gs.bet + gs.bet;
  game.ShowStakeLine(" DOUBLED BET: $##,###", gs.bet, 15);
  game.DealDoubleDownCard(kPlayerHand);
  // Only a bust gets the extra panel; hard 16 and a king make 26, for example. Any other total
  // goes straight back to the caller.
  if (gs.hardTotal3 < kBust) return;
  game.ShowPanel(kDoubleBusted);
  RingLow(game.con);
  game.WaitKey();
  game.ClearBox();
}

}  // namespace

// Each card drops the counts of the one before; 21 or more ends the hits by itself, and the
// fifth card ends them whatever it brings.
void Game::HitHand(const HandTable& hand) {
  for (int k = 3; k <= 5; ++k) {
    DealHandCard(hand, k);
    ForgetCountsBefore(gs, hand, k);
    // The count must be brought up to date before the tests below, which read the entries for card
    // k.
    CountCards(gs, hand, k);
    if (k == 5) {
      // The test gets both the sum and the count, and the rule comes from the table, so each kind
      // of hand can have its own. When it fails, the five-card field is left untouched.
      if (hand.is_five_card_win({gs.*hand.sums[5], gs.*hand.counts[5]})) {
        gs.*hand.five_card = kFiveCardWinner;
      }
      return;
    }
    if (gs.*hand.counts[k] >= 21) return;
    ShowHitStandOptions();
    if (WaitForLetter("AB") == 'B') {
      // Standing has to empty the box here; after a hit, DealHandCard empties it before the next
      // card.
      ClearBox();
      return;
    }
  }
}

// Shared by the unsplit and the split double down. The card goes to the table's own double-down
// place but is stored and counted as card 3, like a first hit.
void Game::DealDoubleDownCard(const HandTable& hand) {
  const Card card = PickCard();
  // ShowDrawnCard is not given the card: it draws from cardRank and cardSuit, which PickCard has
  // just set.
  ShowDrawnCard(hand.double_down_place, PlayerCardEvent(gs, hand, 3));
  gs.*hand.cards[3] = CardValue(card.rank);
  ForgetCountsBefore(gs, hand, 3);
  CountCards(gs, hand, 3);
}

void Game::PlayPlayerTurn() {
  for (;;) {
    ShowFirstOptions();
    MediumLowHigh(con);
    switch (WaitForLetter("ABCDE")) {
      case 'A':
        HitHand(kPlayerHand);
        return;
      case 'B':
        KeepTwoCardCount(gs.playerCard1, gs.playerCard2, gs.softTotal2, gs.hardTotal2);
        return;
      case 'C':
        ThreeNotesSame(con);
        DoubleDown(*this);
        return;
      case 'D':
        // Ranks are compared, not counting values, so a king (13) and a queen (12) are refused as
        // a pair. Option E splits them without a test.
        if (gs.playerRank1 == gs.playerRank2) {
          // Nothing is split yet: BetPrompt reads handMode after the return and starts
          // PlaySplitHands.
          gs.handMode = kSplitPair;
          return;
        }
        ShowPanel(kNotATruePair);
        RingHigh(con);
        WaitKey();
        ClearBox();
        break;  // the options again
      default:  // 'E'
        gs.handMode = kSplitAny;
        return;
    }
  }
}

void Game::ShowFirstOptions() {
  PrintAt(17, 7, 15, 4, " PLAYERS OPTIONS");
  constexpr std::string_view kOptions[] = {"A   HIT THESE CARDS", "B   STAND PAT      ",
                                           "C   ONE CARD-DOUBLE", "D   SPLIT THIS PAIR",
                                           "E   SPLIT BOTH CARDS"};
  for (int i = 0; i < 5; ++i) PrintAt(18 + i, 4, 15, 4, kOptions[i]);
  // The option texts leave three blanks after the letter at column 4. This puts a black equals
  // sign at column 6, in the middle of them, without touching the white words.
  for (int i = 0; i < 5; ++i) PrintAt(18 + i, 5, 0, 4, " =");
  NarrateOptions(con, " PLAYERS OPTIONS", kOptions);
}

void Game::ShowHitStandOptions() {
  PrintAt(18, 6, 15, 4, "PLAYERS  OPTIONS");
  PrintAt(20, 4, 15, 4, kHitStandOptions[0]);
  PrintAt(21, 4, 15, 4, kHitStandOptions[1]);
  PrintAt(20, 6, 0, 4, "=");
  PrintAt(21, 6, 0, 4, "=");
  NarrateOptions(con, "PLAYERS  OPTIONS", kHitStandOptions);
}

void Game::ShowSplitHandOptions() {
  PrintAt(17, 6, 15, 4, "PLAYERS  OPTIONS");
  for (int i = 0; i < 3; ++i) PrintAt(19 + i, 4, 15, 4, kSplitHandOptions[i]);
  for (int row = 19; row <= 21; ++row) PrintAt(row, 6, 0, 4, "=");
  NarrateOptions(con, "PLAYERS  OPTIONS", kSplitHandOptions);
}

}  // namespace quintaro
