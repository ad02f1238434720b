// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The limit choice, and the screen for a player who broke the bank, which ends the program.
#include "console/program_end.h"
#include "display/display.h"
#include "screens/closing_texts.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "sound/tone_steps.h"

namespace quintaro {
namespace {

constexpr ScreenText kLimitChoice[] = {
    {6, 28, 0, 2, "S E T    T H E    L I M I T"},
    {8, 23, 0, 2, "T O    B R E A K    T H E    B A N K", PanelStop::kSentence},
    {11, 26, 4, 2, "PLEASE MAKE YOUR SELECTION NOW", PanelStop::kSentence},
    {13, 25, 0, 2, "  =  $10,000  FOR  NOVICE GAMBLERS"},
    {15, 25, 0, 2, "  =  $20,000  FOR  LAS VEGAS WEEKENDERS"},
    {17, 25, 0, 2, "  =  $30,000  FOR  ALANTIC CITY EXPERTS"},
    {13, 26, 4, 2, "A"},
    {15, 26, 4, 2, "B"},
    {17, 26, 4, 2, "C"},
};

constexpr ScreenText kBankBroken[] = {
    {7, 17, 0, 2, "Y O U    J U S T    B R O K E    T H E    B A N K", PanelStop::kSentence},
    {11, 26, 31, 2, "C O N G R A T U L A T I O N S", PanelStop::kSentence},
    {15, 17, 0, 2, kLoadAgainLine, PanelStop::kSentence},
    {18, 23, 4, 2, kEndExcitementLine},
};

// About half a second of rising tones, 73 of them.
constexpr Sweep kCelebration{550, 1990, 20, 150};

}  // namespace

void ShowLimitChoice(Console& con) {
  PrintTexts(con, kLimitChoice);
  NarrateScreen(con, std::span(kLimitChoice).first(3));
  // Each option line, "  =  $10,000  FOR ...", has its key letter printed over its start.
  std::vector<PromptKey> keys;
  for (std::size_t i = 3; i < 6; ++i) {
    keys.push_back({Text(kLimitChoice[i + 3].text), Text(kLimitChoice[i].text.substr(5))});
  }
  NarratePrompt(con, {}, std::move(keys), true);
}

void ShowBankBroken(Console& con) {
  con.SetTextMode();
  con.ClearScreen();
  FRAME_2_22X78(con);
  INST_BOX(con);
  PrintTexts(con, kBankBroken);
  NarrateScreen(con, std::span(kBankBroken).first(3));
  NarratePrompt(con, kBankBroken[3].text);
  while (con.PollAnyKey().empty()) PlaySweep(con, kCelebration);
  BORDER_2(con);
  INST_BOX(con);
  ShowTheEnd(con);
  EndProgram(kExitNormal);
}

}  // namespace quintaro
