// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
/* A library the unloadable stand-in for SDL2 needs, kept off every search path. */
int quintaro_absent_library(void) {
  return 0;
}
