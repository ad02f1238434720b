// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What SDL does not report on X11: the window destroyed by someone else (a window manager or a
// tool that destroys instead of asking to close), and the display's connection gone.
#pragma once

#include "platform/sdl/sdl_library.h"

namespace quintaro::window {

// Starts watching `window` when it is shown on X11; does nothing on other video drivers. Xlib is
// reached at run time (SDL's X11 driver has loaded it already).
void WatchX11Window(const sdl::Library& sdl, SDL_Window* window);
// Whether `event` tells that the watched window has been destroyed.
bool IsWindowDestroyed(const SDL_Event& event);
// Whether the display's connection has been lost. Once it has, nothing more is drawn.
bool DisplayLost();
// Whether the window was destroyed under us or the display lost. Then nothing more is asked of
// the display, not even to take the window down: every request would fail, and the process is
// ending anyway.
bool X11Gone();
// The watched display's connection, to sleep on; -1 when there is none.
int X11ConnectionFd();

}  // namespace quintaro::window
