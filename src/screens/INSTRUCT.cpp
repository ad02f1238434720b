// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The sharing notice and the page of instructions, both printed inside the instruction box.
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace quintaro {
namespace {

// Holds two pages of fixed text and shows either through the same routine. ShowPage prints the
// whole table, then narrates it in two parts: the body as the screen and the last entry as the
// prompt. Nothing here draws a frame, clears the screen or reads a key, so the caller does that
// around the call.
constexpr std::string_view kBlankLine =
    "                                                                ";  // 64 blanks
constexpr std::string_view kHitAnyKeyLine = " (HIT ANY KEY)";

// The blank rows are printed, not skipped, so that background 2 fills columns 9 to 72 as one
// block. They go into the narration too, as empty-looking texts. Rows 9 and 11 form one sentence,
// so only the second carries the stop.
constexpr ScreenText kSharingNotice[] = {
    {6, 26, 15, 2, "V E R A N T O   S H A R E W A R E", PanelStop::kSentence},
    {8, 9, 0, 2, kBlankLine},
    {9, 9, 0, 2, "  P L E A S E   G I V E   A L L   O F   Y O U R   F R I E N D S "},
    {10, 9, 0, 2, kBlankLine},
    {11, 9, 0, 2, "              A   C O P Y   O F   Q U I N T A R O               ",
     PanelStop::kSentence},
    {12, 9, 0, 2, kBlankLine},
    {13, 9, 0, 2, kBlankLine},
    {14, 9, 0, 2, kBlankLine},
    {15, 9, 0, 2, kBlankLine},
    {16, 9, 0, 2, "                       T H A N K   Y O U                        "},
    {17, 9, 0, 2, kBlankLine},
    {18, 9, 0, 2, "       F O R   Y O U R   A N T I C I P A T E D   H E L P        "},
    {22, 34, 0, 7, kHitAnyKeyLine},
};

// Only the heading carries a stop: the rows below break in mid-sentence and have their punctuation
// in the text.
constexpr ScreenText kInstructions[] = {
    {6, 20, 15, 2, "Q U I N T A R O     I N S T R U C T I O N S", PanelStop::kSentence},
    {8, 9, 0, 2, "ON THE NEXT SCREEN, YOU WILL BE SELECTING THE LIMIT TO BREAK THE"},
    {9, 9, 0, 2, "BANK. THIS GAME IS PLAYED JUST LIKE CASINO BLACK JACK.  WHEN YOU"},
    {10, 9, 0, 2, "START, YOU WILL BE CREDITED WITH $5,000. YOU ARE ABLE TO BET ANY"},
    {11, 9, 0, 2, "ANY AMOUNT THAT YOU CHOOSE PROVIDING IT IS BETWEEN $10 AND $500."},
    {12, 9, 0, 2, "IF YOUR BET IS LESS THAN $10,  OR IS MORE THAN $500, YOU WILL BE"},
    {13, 9, 0, 2, "ASKED TO TRY AGAIN.  YOU WILL NEVER BE ALLOWED TO MAKE A BET FOR"},
    {14, 9, 0, 2, "MORE THAN YOUR BANKROLL.  THE GAME WILL AUTOMATICALLY END IF YOU"},
    {15, 9, 0, 2, "LOSE ALL OF YOUR MONEY.  IF THIS HAPPENS, SIMPLY START AGAIN FOR"},
    {16, 9, 0, 2, "MORE QUINTARO ACTION.  WHEN YOUR BANKROLL REACHES THE LIMIT THAT"},
    {17, 9, 0, 2, "YOU SELECTED, YOU WILL HAVE BROKEN THE BANK!!  YOU WILL BE GIVEN"},
    {18, 9, 0, 2, "AN OPPORTUNITY TO QUIT PLAYING QUINTARO AFTER YOU PLACE EACH BET."},
    {22, 34, 0, 7, kHitAnyKeyLine},
};

// Both pages end with the key line, said as their prompt.
void ShowPage(Console& con, std::span<const ScreenText> texts) {
  // The table must not be empty, since the size less one would wrap and back() would have nothing
  // to return.
  PrintTexts(con, texts);
  // Of the notice's 13 entries, the first 12 are narrated here and the 13th becomes the prompt.
  NarrateScreen(con, texts.first(texts.size() - 1));
  NarratePrompt(con, texts.back().text);
}

}  // namespace

void ShowSharingNotice(Console& con) {
  ShowPage(con, kSharingNotice);
}
void ShowInstructions(Console& con) {
  ShowPage(con, kInstructions);
}

}  // namespace quintaro
