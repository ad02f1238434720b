// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// CARD_1 to CARD_13, ace to king: each draws its own rank, whatever rank it is handed.
#include "display/box.h"
#include "display/card_face.h"
#include "display/display.h"

namespace quintaro {

// clang-format off
void CARD_1(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 1, SuitOf(s), CellOf(r), CellOf(c)); }
// The first parameter is unnamed because the rank is fixed in the body, but it has to stay:
// GET_CARD keeps these functions in one table of CardProcedure pointers, so all thirteen need the
// same signature.
void CARD_2(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 2, SuitOf(s), CellOf(r), CellOf(c)); }
void CARD_3(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 3, SuitOf(s), CellOf(r), CellOf(c)); }
void CARD_4(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 4, SuitOf(s), CellOf(r), CellOf(c)); }
// CellOf cuts the fraction off, so a row of 4.9 draws at row 4, while SuitOf compares exactly, so
// a suit of 2.5 comes out as hearts.
void CARD_5(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 5, SuitOf(s), CellOf(r), CellOf(c)); }
void CARD_6(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 6, SuitOf(s), CellOf(r), CellOf(c)); }
void CARD_7(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 7, SuitOf(s), CellOf(r), CellOf(c)); }
// The pip rows of rank 7 are pair, none, triple, none, pair: 2 + 3 + 2 symbols.
void CARD_8(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 8, SuitOf(s), CellOf(r), CellOf(c)); }
void CARD_9(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 9, SuitOf(s), CellOf(r), CellOf(c)); }
void CARD_10(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 10, SuitOf(s), CellOf(r), CellOf(c)); }
// DrawCardFace indexes its tables with rank - 1 and no range check, so 11 reads entry 10 and the
// literal must stay within 1 to 13.
void CARD_11(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 11, SuitOf(s), CellOf(r), CellOf(c)); }
void CARD_12(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 12, SuitOf(s), CellOf(r), CellOf(c)); }
// Jack, queen and king share the same five triple pip rows; only the labels tell them apart.
void CARD_13(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 13, SuitOf(s), CellOf(r), CellOf(c)); }
// clang-format on

}  // namespace quintaro
