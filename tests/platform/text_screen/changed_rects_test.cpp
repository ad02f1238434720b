// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Changed text rows become pixel rectangles: neighbouring rows one rectangle across the columns
// any of them changed, rows apart rectangles of their own.
#include "platform/text_screen/changed_rects.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quintaro::text_screen {

std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
  return out << "{x " << r.x << " y " << r.y << " " << r.width << " x " << r.height << "}";
}

namespace {

TEST(ChangedRects, NeighbouringRowsMergeAndRowsApartDoNot) {
  struct {
    const char* name;
    std::vector<RowChange> rows;
    std::vector<PixelRect> rects;
  } cases[] = {
      {"nothing changed", {}, {}},
      {"one cell", {{3, 10, 10}}, {{81, 32, 9, 16}}},
      {"a whole screen", {}, {}},
      {"neighbours, across both rows' columns", {{5, 4, 6}, {6, 2, 5}}, {{9, 64, 45, 32}}},
      {"two rows apart", {{3, 10, 12}, {7, 1, 1}}, {{81, 32, 27, 16}, {0, 96, 9, 16}}},
      {"the last row and column", {{25, 80, 80}}, {{711, 384, 9, 16}}},
  };
  for (int row = 1; row <= kRows; ++row) cases[2].rows.push_back({row, 1, kCols});
  cases[2].rects = {{0, 0, kFrameWidth, kFrameHeight}};
  for (const auto& c : cases) EXPECT_EQ(ChangedRects(c.rows), c.rects) << "case " << c.name;
}

}  // namespace
}  // namespace quintaro::text_screen
