// CARD_1 to CARD_13, ace to king: each draws its own rank, whatever rank it is handed.
#include "display/card_face.h"
#include "display/display.h"

namespace quintaro {

// clang-format off
void CARD_1(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 1, s, r, c); }
void CARD_2(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 2, s, r, c); }
void CARD_3(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 3, s, r, c); }
void CARD_4(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 4, s, r, c); }
void CARD_5(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 5, s, r, c); }
void CARD_6(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 6, s, r, c); }
void CARD_7(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 7, s, r, c); }
void CARD_8(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 8, s, r, c); }
void CARD_9(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 9, s, r, c); }
void CARD_10(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 10, s, r, c); }
void CARD_11(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 11, s, r, c); }
void CARD_12(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 12, s, r, c); }
void CARD_13(Console& con, const float&, const float& s, const float& r, const float& c) { DrawCardFace(con, 13, s, r, c); }
// clang-format on

}  // namespace quintaro
