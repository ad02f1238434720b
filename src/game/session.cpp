// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A whole session: the start-up screens, the choice of the limit, the opening credit and the
// loop of rounds with its two entries.
#include "console/program_end.h"
#include "display/display.h"
#include "game/round_play.h"
#include "screens/screens.h"
#include "sound/sounds.h"

namespace quintaro {
namespace {

// Runs a session from the title screen until the program ends. RunGame builds the Game, and Run
// calls StartSession once and then repeats BetPrompt, whose return value says whether RoundStart
// comes first. The phases share their data through the one state record, so the limit, bankroll
// and box position set at the start must be in place before the first round.
constexpr std::string_view kCapsLockNotice =
    "(QUINTARO WILL NOT WORK UNLESS YOU HAVE THE CAPS LOCK TURNED ON) ";

constexpr MessagePanel kOpeningCredit = {
    {"   AT THE BEGINNING   ", "     OF EACH GAME     ", " YOU WILL BE CREDITED ",
     "      WITH $5000      ", "    ENJOY QUINTARO    "},
    kJustHitAnyKey,
    {PanelStop::kNone, PanelStop::kNone, PanelStop::kNone, PanelStop::kSentence,
     PanelStop::kSentence}};

// Only the capitals choose a limit; 0 for any other key.
float LimitChosenBy(const KeyText& key) {
  if (key == "A") return 10000;
  if (key == "B") return 20000;
  if (key == "C") return 30000;
  return 0;
}

}  // namespace

// A null `cards` chooses the clock-seeded source. Game keeps a reference to its source, so
// own_cards has to live as long as the game does.
void RunGame(Console& con, CardSource* cards) {
  ClockSeededCards own_cards;
  Game game(con, cards ? *cards : own_cards);
  game.Run();
}

// The loop has no exit of its own; the session ends through EndProgram, deep inside the bankroll
// check or EndRound's quit key.
void Game::Run() {
  StartSession();
  Entry next = Entry::kRoundStart;
  for (;;) {
    if (next == Entry::kRoundStart) RoundStart();
    next = BetPrompt();
  }
}

void Game::StartSession() {
  con.SetTextMode();
  FRAME_2_22X78(con);
  FRAME_2S_15X62(con);
  ShowTitle(con);

  const auto show_sharing_notice = [this] {
    FRAME_2_22X78(con);
    INST_BOX(con);
    ShowSharingNotice(con);
    TwoNotesSame(con);
    WaitKey();
  };
  for (;;) {
    WaitChoiceKey();
    if (KeyIs('I')) {
      gs.instructionsSeen = true;
      show_sharing_notice();
      FRAME_2_22X78(con);
      INST_BOX(con);
      ShowInstructions(con);
      TwoNotesSame(con);
      WaitKey();
      break;
    }
    if (KeyIs('P')) break;
  }
  // The instructions path has already shown the notice, so only a player who went straight to play
  // sees it now.
  if (!gs.instructionsSeen) show_sharing_notice();

  FRAME_2_22X78(con);
  INST_BOX(con);
  ShowLimitChoice(con);
  TwoNotesSame(con);
  // Zero means no limit chosen yet. A lowercase "a" gives 0 as well, so the notice appears and the
  // wait starts again.
  for (gs.bankLimit = 0; gs.bankLimit == 0;) {
    WaitChoiceKey();
    gs.bankLimit = LimitChosenBy(gs.key);
    if (gs.bankLimit == 0) {
      PrintAt(22, 9, 4, 7, kCapsLockNotice);
      NarrateLine(kCapsLockNotice, PanelStop::kSentence);
      RingHigh(con);
    }
  }

  gs.bankroll = 5000;
  TABLE(con);
  // ClearBox and INFO_BOX work from this position, so it is set before the first panel.
  gs.boxRow = 16;
  gs.boxCol = 2;
  INFO_BOX(con, gs.boxRow, gs.boxCol);
  ShowPanel(kOpeningCredit);
  MediumLowHigh(con);
  WaitKey();
}

void Game::RoundStart() {
  ShowBankroll();
}

Entry Game::BetPrompt() {
  INFO_BOX(con, gs.boxRow, gs.boxCol);
  ClearBox();
  PlaceBet();
  DealOpeningHand();
  // The dealer's natural is tested first, so when both have one the round goes to DealerNatural,
  // which treats it as even.
  if (DealerHasNatural()) {
    DealerNatural();
    return Entry::kRoundStart;
  }
  if (PlayerHasNatural()) {
    PlayerNatural();
    return Entry::kRoundStart;
  }
  PlayPlayerTurn();
  if (gs.handMode == kSplitPair || gs.handMode == kSplitAny) {
    PlaySplitHands();
    return Entry::kBetPrompt;
  }
  ShowHandResult();
  DealerTurn();
  // SettleHand computes playerFinalTotal, which EndRound reads to decide whether a busted player
  // is shown the dealer's total.
  SettleHand();
  EndRound();
  return Entry::kRoundStart;
}

}  // namespace quintaro
