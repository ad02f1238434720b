// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The pictures of the game an app store or an install dialogue shows beside the icon: whole
// screens of the game as the window draws them, at twice their size.
#pragma once

#include <string_view>

#include "app_icon/icon_picture.h"
#include "console/console.h"
#include "platform/text_screen/code_page_font.h"

namespace quintaro::icon {

struct ScreenFile {
  std::string_view name;
  void (*draw)(Console&);  // draws the screen on a fresh console
};

// Each screen pictured, by file name.
extern const ScreenFile kScreenFiles[2];

// The frame `draw` leaves on a fresh console, every pixel of it shown as `scale` x `scale`.
Picture ScreenPicture(const text_screen::CodePageFont& font, void (*draw)(Console&), int scale);

inline constexpr int kScreenScale = 2;

}  // namespace quintaro::icon
