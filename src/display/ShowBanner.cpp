// A two-line banner written into both flag boxes of the table.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void ShowBanner(Console& con, std::string_view line1, std::string_view line2, int fg, int bg) {
  con.SetColor(fg, bg);
  for (const BannerPlace& place : kBannerPlaces) {
    PrintAt(con, place.row, place.col, place.row == kBannerPlaces[0].row ? line1 : line2);
  }
}

}  // namespace quintaro
