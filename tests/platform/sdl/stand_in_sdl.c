// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
/* A library named as SDL2's that is not SDL 2: only its version function, answering 1.2. */
typedef struct {
  unsigned char major, minor, patch;
} Version;

void SDL_GetVersion(Version* version) {
  version->major = 1;
  version->minor = 2;
  version->patch = 15;
}
