// The full screens outside a hand: the title, the sharing notice and instructions, the limit
// choice and the closing screens.
#pragma once

#include "console/console.h"

namespace quintaro {

void ShowTitle(Console& con);                    // over FRAME_2_22X78 and FRAME_2S_15X62
void ShowSharingNotice(Console& con);            // over FRAME_2_22X78 and INST_BOX
void ShowInstructions(Console& con);             // over FRAME_2_22X78 and INST_BOX
void ShowLimitChoice(Console& con);              // over FRAME_2_22X78 and INST_BOX
[[noreturn]] void ShowBankBroken(Console& con);  // draws its own frames; ends the program
void ShowBusted(Console& con);                   // over BORDER_2 and INST_BOX; returns after a key
void ShowTheEnd(Console& con);  // over BORDER_2 and INST_BOX; a last key, the screen cleared

}  // namespace quintaro
