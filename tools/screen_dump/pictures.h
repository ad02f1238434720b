// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The pictures the dump tool can show. Each picture draws on a fresh headless console; what the
// grid holds when it returns (or when it stops at a wait for a key, or ends the program) is the
// picture. Each part of the game registers its own table.
#pragma once

#include <span>
#include <string_view>

#include "headless/headless_host.h"

namespace quintaro::dump {

struct Picture {
  std::string_view name;
  void (*draw)(HeadlessConsole& hc);
};

std::span<const Picture> DisplayPictures();  // display_pictures.cpp: table, cards, frames
std::span<const Picture> ScreensPictures();  // screens_pictures.cpp: the screens outside a hand
std::span<const Picture> GamePictures();     // game_pictures.cpp: moments of a hand

}  // namespace quintaro::dump
