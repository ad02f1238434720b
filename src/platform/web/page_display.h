// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What the page shows of the game's grid: the sentences held back said first, and blinking
// cells shown steady when the player stopped the blinking.
#pragma once

#include "console/devices.h"
#include "platform/web/page_devices.h"
#include "platform/web/web_words.h"

namespace quintaro::web {

enum class Blinking { kOn, kStopped };

class PageDisplay final : public Display {
 public:
  PageDisplay(PageDevices& devices, WebWords& words) : devices_(devices), words_(words) {}

  void Show(const Grid& grid) override;
  double NextDraw(double now) const override { return devices_.NextDraw(now); }
  // The page's setting, which holds for every session of the page: the screen is shown again
  // at once.
  void SetBlinking(Blinking blinking);
  // The grid as the game drew it.
  const Grid& grid() const { return grid_; }

 private:
  void ShowGrid();

  PageDevices& devices_;
  WebWords& words_;
  Grid grid_{};
  Blinking blinking_ = Blinking::kOn;
};

}  // namespace quintaro::web
