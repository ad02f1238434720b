// The baked glyphs as the rasteriser's font.
#include "platform/web/web_font_rows.h"
#include "platform/web/web_front_end.h"

namespace quintaro::web {

const window::CodePageFont& BakedFont() {
  static const window::CodePageFont font = [] {
    window::CodePageFont f;
    f.rows = kWebFontRows;
    return f;
  }();
  return font;
}

}  // namespace quintaro::web
