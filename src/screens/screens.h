// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The full screens outside a hand: the title, the sharing notice and instructions, the limit
// choice and the closing screens.
#pragma once

#include "console/console.h"

namespace quintaro {

// Each screen under the file that holds it.
void ShowTitle(Console& con);          // title.cpp: over FRAME_2_22X78 and FRAME_2S_15X62
void ShowSharingNotice(Console& con);  // INSTRUCT.cpp: over FRAME_2_22X78 and INST_BOX
void ShowInstructions(Console& con);   // INSTRUCT.cpp: over FRAME_2_22X78 and INST_BOX
void ShowLimitChoice(Console& con);    // BRK_BANK.cpp: over FRAME_2_22X78 and INST_BOX
// BRK_BANK.cpp: draws its own frames, celebrates until a key, and ends the program.
[[noreturn]] void ShowBankBroken(Console& con);
void ShowBusted(Console& con);  // NO_MONEY.cpp: over BORDER_2 and INST_BOX; returns after a key
// THE_END.cpp: over BORDER_2 and INST_BOX; a last key, the screen cleared.
void ShowTheEnd(Console& con);

}  // namespace quintaro
