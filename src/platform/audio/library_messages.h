// Keeps the sound libraries' own messages off the player's screen, through their own hooks.
#pragma once

namespace quintaro {

// Points SDL's log, and the ALSA library's error reports when that library is installed, at
// handlers that drop them, for the rest of the run. ALSA is looked up at run time, so the game
// neither links it nor needs it. Call it before any thread of the sound starts.
void SilenceSoundLibraries();

}  // namespace quintaro
