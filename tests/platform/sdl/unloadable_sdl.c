// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
/* A library named as SDL2's whose own dependency cannot be found: dlopen fails on it. */
int quintaro_absent_library(void);

int SDL_Init(unsigned flags) {
  return quintaro_absent_library() + (int)flags;
}
