// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// SDL2 reached at run time: the program links no SDL, so it starts without it (and without the
// libraries SDL brings in) and loads it only for the window or the sound. One table holds the
// functions the game uses.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

#include "console/result.h"

namespace quintaro::sdl {

// Every SDL function the window and the sound call, without its SDL_ prefix.
// clang-format off
#define QUINTARO_SDL_FUNCTIONS(X) \
  X(GetVersion) \
  X(GetError) \
  X(SetHint) \
  X(SetHintWithPriority) \
  X(getenv) \
  X(InitSubSystem) \
  X(QuitSubSystem) \
  X(LogSetOutputFunction) \
  X(OpenAudioDevice) \
  X(PauseAudioDevice) \
  X(CloseAudioDevice) \
  X(GetCurrentVideoDriver) \
  X(GetDisplayUsableBounds) \
  X(GetDisplayBounds) \
  X(GetWindowDisplayIndex) \
  X(GetWindowSize) \
  X(CreateWindow) \
  X(DestroyWindow) \
  X(SetWindowMinimumSize) \
  X(SetWindowMaximumSize) \
  X(GetWindowSurface) \
  X(UpdateWindowSurface) \
  X(UpdateWindowSurfaceRects) \
  X(GetWindowFlags) \
  X(SetWindowFullscreen) \
  X(HideWindow) \
  X(GetWindowWMInfo) \
  X(EventState) \
  X(StartTextInput) \
  X(PollEvent) \
  X(WaitEvent) \
  X(WaitEventTimeout) \
  X(GetModState) \
  X(FillRect) \
  X(MapRGB) \
  X(ConvertPixels) \
  X(IntersectRect)
// clang-format on

struct Library {
// The member's name cannot stand in parentheses.
#define QUINTARO_SDL_POINTER(name) \
  decltype(&::SDL_##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
  QUINTARO_SDL_FUNCTIONS(QUINTARO_SDL_POINTER)
#undef QUINTARO_SDL_POINTER
};

// The library as the system has it (libSDL2-2.0.so.0, SDL 2 checked by its version), loaded by
// the first call from any thread and never unloaded: SDL's own threads and caches live as long
// as the process. Fails, saying why, when it is missing or unusable.
Result<const Library*> Load();

}  // namespace quintaro::sdl
