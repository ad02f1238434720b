// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screens pictured: drawn on a headless console as the game draws them, rasterised as the
// window shows them, each pixel enlarged to a square.
#include "app_icon/screen_picture.h"

#include <vector>

#include "display/display.h"
#include "headless/headless_host.h"
#include "platform/text_screen/vga_raster.h"
#include "screens/screens.h"

namespace quintaro::icon {
namespace {

void Title(Console& con) {
  con.SetTextMode();
  FRAME_2_22X78(con);
  FRAME_2S_15X62(con);
  ShowTitle(con);
}

void Instructions(Console& con) {
  con.SetTextMode();
  FRAME_2_22X78(con);
  INST_BOX(con);
  ShowInstructions(con);
}

}  // namespace

const ScreenFile kScreenFiles[2] = {
    {"quintaro-title.png", Title},
    {"quintaro-instructions.png", Instructions},
};

Picture ScreenPicture(const text_screen::CodePageFont& font, void (*draw)(Console&), int scale) {
  HeadlessConsole hc;
  draw(hc.con);
  std::vector<std::uint32_t> frame(text_screen::kFramePixels);
  text_screen::RasteriseGrid(hc.con.grid(), font, {true, false},
                             std::span<std::uint32_t, text_screen::kFramePixels>(frame));
  Picture out{text_screen::kFrameWidth * scale, text_screen::kFrameHeight * scale, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      out.pixels.push_back(frame[static_cast<std::size_t>(y / scale) * text_screen::kFrameWidth +
                                 static_cast<std::size_t>(x / scale)]);
    }
  }
  return out;
}

}  // namespace quintaro::icon
