// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What the page shows of the game's grid: the sentences held back said first, and blinking
// cells shown steady when the player stopped the blinking.
#pragma once

#include "console/devices.h"
#include "platform/web/web_front_end.h"
#include "platform/web/web_words.h"

namespace quintaro::web {

enum class Blinking { kOn, kStopped };

class PageDisplay final : public Display {
 public:
  PageDisplay(WebFrontEnd& front_end, WebWords& words) : front_end_(front_end), words_(words) {}

  void Show(const Grid& grid) override;
  double NextDraw(double now) const override { return front_end_.NextDraw(now); }
  // The page's setting, which holds for every session of the page: the screen is shown again
  // at once.
  void SetBlinking(Blinking blinking);
  // The grid as the game drew it.
  const Grid& grid() const { return grid_; }

 private:
  void ShowGrid();

  WebFrontEnd& front_end_;
  WebWords& words_;
  Grid grid_{};
  Blinking blinking_ = Blinking::kOn;
};

}  // namespace quintaro::web
