// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The sound effects the game marks its moments with, each a fixed sequence of tones.
#pragma once

#include "console/console.h"

namespace quintaro {

// All in sounds.cpp, each a fixed tone list, a ring or a sweep.
void Click(Console& con);           // a card put on the table
void HighNote(Console& con);        // one high note: a bet entered, a card offered, a key awaited
void TwoNotesSame(Console& con);    // two like notes: a screen or prompt that waits
void ThreeNotesSame(Console& con);  // three like notes: the double down chosen
void MediumLowHigh(Console& con);   // three notes, medium, low, high: a panel that starts a phase
void LowHighLow(Console& con);      // a tie
void WinCall(Console& con);         // a win
void FogHorn(Console& con);         // a loss
void RingLow(Console& con);         // a low ring: a lost double down, the dealer's natural
void RingMedium(Console& con);      // a medium ring: the player's natural, the dealer's final total
void RingHigh(Console& con);        // a high ring: a refused key or bet
void EnglishSiren(Console& con);    // two-tone siren: the dealer busted, or naturals on both sides
void ShrillLong(Console& con);      // one long rising sweep: the dealer's natural
void ThreeShrillsShort(Console& con);  // three short sweeps: a natural or five cards

}  // namespace quintaro
