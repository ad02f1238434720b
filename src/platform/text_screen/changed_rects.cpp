// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Changed text rows to pixel rectangles.
#include "platform/text_screen/changed_rects.h"

#include <algorithm>

namespace quintaro::text_screen {

// Makes one pass over the rows, joining each run of consecutive row numbers; an empty list gives
// no rectangles. A gap starts a new one.
std::vector<PixelRect> ChangedRects(const std::vector<RowChange>& rows) {
  std::vector<PixelRect> rects;
  for (std::size_t i = 0; i < rows.size();) {
    int first_col = rows[i].first_col, last_col = rows[i].last_col;
    std::size_t j = i + 1;
    for (; j < rows.size() && rows[j].row == rows[j - 1].row + 1; ++j) {
      first_col = std::min(first_col, rows[j].first_col);
      last_col = std::max(last_col, rows[j].last_col);
    }
    // Rows and columns count from 1, last_col inclusive: rows 3 and 4 with columns 2-5 and 4-10
    // give x 9, y 32, width 81, height 32.
    rects.push_back({(first_col - 1) * kCellWidth, (rows[i].row - 1) * kCellHeight,
                     (last_col - first_col + 1) * kCellWidth,
                     (rows[j - 1].row - rows[i].row + 1) * kCellHeight});
    i = j;
  }
  return rects;
}

}  // namespace quintaro::text_screen
