// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game's sound effects, each a fixed tone list, a ring or a rising sweep.
#include "sound/sounds.h"

#include "sound/tone_steps.h"

namespace quintaro {
namespace {

// Every function here passes a fixed constant, or the two pitches of a ring, to PlaySteps,
// PlayRing or PlaySweep, which sound it on the caller's Console. Nothing is kept between calls, so
// the effects can be played in any order.
constexpr ToneStep kClick[] = {Tone(13000, 1)};
constexpr ToneStep kHighNote[] = {Tone(1750, 2)};
// Rest makes a step of 0 Hz, which PlaySteps turns into con.Pause(500), setting the two equal
// tones apart.
constexpr ToneStep kTwoNotesSame[] = {Tone(790, 1), Rest(500), Tone(790, 1)};
constexpr ToneStep kThreeNotesSame[] = {Tone(790, 1), Rest(500), Tone(790, 1), Rest(500),
                                        Tone(790, 1)};
constexpr ToneStep kMediumLowHigh[] = {Tone(295, 2.5), Tone(195, 2.5), Tone(390, 2.5)};
constexpr ToneStep kLowHighLow[] = {Tone(260, 3), Tone(350, 3), Tone(260, 3)};
constexpr ToneStep kWinCall[] = {Tone(400, 1.5), Tone(525, 1.5), Tone(600, 1.5), Tone(400, 1.5),
                                 Tone(540, 3)};
// The units differ: the tones last 10 and 20 ticks, but the 100 between them is a pause count.
constexpr ToneStep kFogHorn[] = {Tone(65, 10), Rest(100), Tone(40, 20)};
constexpr ToneStep kEnglishSiren[] = {Tone(790, 4), Tone(585, 4), Tone(790, 4),
                                      Tone(585, 4), Tone(790, 4), Tone(585, 4)};

// Runs 550, 560, ... 2000 Hz, 146 tones, shortening from 300 / 550 = 0.55 ticks to 300 / 2000 =
// 0.15.
constexpr Sweep kLongShrill{550, 2000, 10, 300};
constexpr Sweep kShortShrill{550, 2000, 10, 150};

}  // namespace

void Click(Console& con) {
  PlaySteps(con, kClick);
}
void HighNote(Console& con) {
  PlaySteps(con, kHighNote);
}
void TwoNotesSame(Console& con) {
  PlaySteps(con, kTwoNotesSame);
}
void ThreeNotesSame(Console& con) {
  PlaySteps(con, kThreeNotesSame);
}
void MediumLowHigh(Console& con) {
  PlaySteps(con, kMediumLowHigh);
}
void LowHighLow(Console& con) {
  PlaySteps(con, kLowHighLow);
}
void WinCall(Console& con) {
  PlaySteps(con, kWinCall);
}
void FogHorn(Console& con) {
  PlaySteps(con, kFogHorn);
}
void RingLow(Console& con) {
  PlayRing(con, 260, 430);
}
void RingMedium(Console& con) {
  PlayRing(con, 560, 730);
}
void RingHigh(Console& con) {
  PlayRing(con, 1260, 1530);
}
void EnglishSiren(Console& con) {
  PlaySteps(con, kEnglishSiren);
}
void ShrillLong(Console& con) {
  PlaySweep(con, kLongShrill);
}
void ThreeShrillsShort(Console& con) {
  // The three passes follow without a pause; the drop from 2000 back to 550 Hz marks them off.
  PlaySweep(con, kShortShrill, 3);
}

}  // namespace quintaro
