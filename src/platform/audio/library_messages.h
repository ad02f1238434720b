// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Keeps the sound libraries' own messages off the player's screen, through their own hooks.
#pragma once

namespace quintaro {
namespace sdl {
struct Library;
}

// Points SDL's log at a handler that drops it, for the rest of the run. Call it before SDL's
// audio starts.
void SilenceSdlMessages(const sdl::Library& sdl);

// Points the ALSA library's error reports, when that library is installed, at a handler that
// drops them, for the rest of the run (an underrun while playing is reported too). ALSA is
// looked up at run time, so the game neither links it nor needs it. Call it on the thread that
// opens the sound, before SDL's audio starts.
void SilenceAlsaMessages();

}  // namespace quintaro
