// The sound effects the game marks its moments with, each a fixed sequence of tones.
#pragma once

#include "console/console.h"

namespace quintaro {

void Click(Console& con);
void HighNote(Console& con);
void TwoNotesSame(Console& con);
void ThreeNotesSame(Console& con);
void MediumLowHigh(Console& con);
void LowHighLow(Console& con);
void WinCall(Console& con);
void FogHorn(Console& con);
void RingLow(Console& con);
void RingMedium(Console& con);
void RingHigh(Console& con);
void EnglishSiren(Console& con);
void ShrillLong(Console& con);
void ThreeShrillsShort(Console& con);

}  // namespace quintaro
