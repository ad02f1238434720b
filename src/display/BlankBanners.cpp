// Empties both flag boxes: nine red-on-red blanks at every banner place.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void BlankBanners(Console& con) {
  con.SetColor(4, 4);
  for (const BannerPlace& place : kBannerPlaces) {
    PrintAt(con, place.row, place.col, Console::RepeatChar(9, ' '));
  }
}

}  // namespace quintaro
