// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The block letters of the name banner on the title screen, 5 cells wide and 7 rows tall.
#pragma once

#include <array>
#include <string_view>

namespace quintaro {

inline constexpr int kLetterWidth = 5;
inline constexpr int kLetterHeight = 7;
inline constexpr int kLetterGap = 2;  // blank columns between two letters

struct BlockLetter {
  char letter;
  std::array<std::string_view, kLetterHeight> rows;  // '#' a block, ' ' a blank
};

// The name, in banner order.
inline constexpr BlockLetter kBannerLetters[] = {
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'N', {"#   #", "##  #", "##  #", "# # #", "#  ##", "#  ##", "#   #"}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
};

inline constexpr int kBannerTop = 9;
inline constexpr int kBannerWidth =
    static_cast<int>(std::size(kBannerLetters)) * (kLetterWidth + kLetterGap) - kLetterGap;
// Centred between columns 11 and 70, inside the title's green box.
inline constexpr int kBannerLeft = 11 + (70 - 11 + 1 - kBannerWidth) / 2;

}  // namespace quintaro
