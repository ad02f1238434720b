// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The table and card pictures: card faces and back, the fixed frames, the table screen, the
// message box and the banner places. Every procedure only positions, colours and prints; the
// numbers they are handed are read, never changed.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace quintaro {

// The shade characters of borders, shadows, card backs, the split wall and block letters.
inline constexpr std::uint8_t kLightShade = 176;
inline constexpr std::uint8_t kDarkShade = 178;

// Each procedure is in the file of its name, the helpers in snake_case files by what they hold.

// Card faces, 9 rows by 11 columns from the top-left corner (row, col). Rank 1 is the ace,
// 11 to 13 jack, queen and king; suit 1 hearts, 2 clubs, 3 diamonds, 4 spades (any other value
// is drawn as hearts).

// GET_CARD.cpp: the face of `rank`; nothing for a rank that is not one of 1 to 13.
void GET_CARD(Console& con, const float& rank, const float& suit, const float& row,
              const float& col);
// CARD_1_to_13.cpp: CARD_k draws the face of rank k, whatever rank it is handed.
void CARD_1(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_2(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_3(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_4(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_5(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_6(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_7(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_8(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_9(Console& con, const float& rank, const float& suit, const float& row, const float& col);
void CARD_10(Console& con, const float& rank, const float& suit, const float& row,
             const float& col);
void CARD_11(Console& con, const float& rank, const float& suit, const float& row,
             const float& col);
void CARD_12(Console& con, const float& rank, const float& suit, const float& row,
             const float& col);
void CARD_13(Console& con, const float& rank, const float& suit, const float& row,
             const float& col);

// CARD_BAK.cpp: a face-down card at (row, col); plays Click.
void CARD_BAK(Console& con, const float& row, const float& col);

// The fixed frames of the screens outside a hand.
void FRAME_2_22X78(Console& con);   // FRAME_2_22X78.cpp: light grey screen, black double frame
void FRAME_2S_15X62(Console& con);  // FRAME_2S_15X62.cpp: black-on-green box, rows 5-19, cols 10-71
void BORDER_2(Console& con);        // BORDER_2.cpp: black screen, green double frame
void INST_BOX(Console& con);        // INST_BOX.cpp: black-on-green box, rows 4-20, cols 5-76

// The table screen and its boxes.
void TABLE(Console& con);                                         // TABLE.cpp: the whole table
void INFO_BOX(Console& con, const float& row, const float& col);  // INFO_BOX.cpp: the red box
void CLEAR_BX(Console& con, const float& row, const float& col);  // CLEAR_BX.cpp: its panel blank
void ShortenMessageBox(Console& con);  // message_box.cpp: the two-line box, rows 20-23

// The two flag boxes' banner columns, left and right; a banner is two nine-character lines at
// rows 2 and 3.
inline constexpr int kBannerCols[2] = {31, 70};

// The four nine-character banner places in the flag boxes.
struct BannerPlace {
  int row;
  int col;
};
inline constexpr BannerPlace kBannerPlaces[4] = {
    {2, kBannerCols[0]}, {3, kBannerCols[0]}, {2, kBannerCols[1]}, {3, kBannerCols[1]}};

// banners.cpp: a two-line banner in both flag boxes, `line1` at rows 2, `line2` at rows 3, in
// fg on bg.
void ShowBanner(Console& con, std::string_view line1, std::string_view line2, int fg, int bg);
// banners.cpp: the same banner in the flag box at column `col` alone.
void ShowBannerColumn(Console& con, int col, std::string_view line1, std::string_view line2, int fg,
                      int bg);
// banners.cpp: nine blanks in 4 on 4 at every banner place, the flag boxes as TABLE drew them.
void BlankBanners(Console& con);
// banners.cpp: the same blanks in the flag box at column `col` alone.
void BlankBannerColumn(Console& con, int col);

}  // namespace quintaro
