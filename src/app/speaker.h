// The real speaker for the program: SDL2 audio, with F12 switching it off and on.
#pragma once

#include "app/program.h"

namespace quintaro {

Sound OpenSpeaker(Clock& clock, bool muted);

}  // namespace quintaro
