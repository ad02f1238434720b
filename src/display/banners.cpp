// The banners of the two flag boxes: a two-line banner written into both, and both emptied.
#include "display/box.h"
#include "display/display.h"

namespace quintaro {

void ShowBanner(Console& con, std::string_view line1, std::string_view line2, int fg, int bg) {
  con.SetColor(fg, bg);
  for (const BannerPlace& place : kBannerPlaces) {
    PrintAt(con, place.row, place.col, place.row == kBannerPlaces[0].row ? line1 : line2);
  }
  con.Narrate({.kind = NarrationKind::kBanner, .texts = {Text(line1), Text(line2)}});
}

void BlankBanners(Console& con) {
  con.SetColor(4, 4);
  for (const BannerPlace& place : kBannerPlaces) {
    PrintAt(con, place.row, place.col, Console::RepeatChar(9, ' '));
  }
}

}  // namespace quintaro
