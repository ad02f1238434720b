// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screen for a player whose money is gone, with its siren until a key.
#include "screens/closing_texts.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "sound/tone_steps.h"

namespace quintaro {
namespace {

constexpr ScreenText kBusted[] = {
    {7, 22, 0, 2, "Y O U    J U S T    G O T    B U S T E D", PanelStop::kSentence},
    {11, 19, 31, 2, "B E T T E R    L U C K    N E X T    T I M E", PanelStop::kSentence},
    {15, 17, 0, 2, kLoadAgainLine, PanelStop::kSentence},
    {18, 23, 4, 2, kEndExcitementLine},
};

constexpr ToneStep kSiren[] = {Tone(390, 5), Tone(285, 5)};

}  // namespace

void ShowBusted(Console& con) {
  PrintTexts(con, kBusted);
  NarrateScreen(con, std::span(kBusted).first(3));
  NarratePrompt(con, kBusted[3].text);
  while (con.PollAnyKey().empty()) PlaySteps(con, kSiren);
}

}  // namespace quintaro
