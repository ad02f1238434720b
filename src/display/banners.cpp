// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The banners of the two flag boxes: a two-line banner written into one or both, and one or
// both emptied.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {
void ShowBannerColumn(Console& con, int col, std::string_view line1, std::string_view line2, int fg,
                      int bg) {
  con.SetColor(fg, bg);
  PrintAt(con, kBannerPlaces[0].row, col, line1);
  PrintAt(con, kBannerPlaces[1].row, col, line2);
}

void ShowBanner(Console& con, std::string_view line1, std::string_view line2, int fg, int bg) {
  for (int col : kBannerCols) ShowBannerColumn(con, col, line1, line2, fg, bg);
  con.Narrate(told::Banner{.texts = {Text(line1), Text(line2)}});
}

void BlankBannerColumn(Console& con, int col) {
  const Text blank = Console::RepeatChar(9, ' ');
  ShowBannerColumn(con, col, blank, blank, 4, 4);
}

void BlankBanners(Console& con) {
  for (int col : kBannerCols) BlankBannerColumn(con, col);
}

}  // namespace quintaro
