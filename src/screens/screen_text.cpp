// Prints the screens' fixed texts and their block-letter pictures.
#include "screens/screen_text.h"

#include "display/display.h"

namespace quintaro {

void PrintTexts(Console& con, std::span<const ScreenText> texts) {
  for (const ScreenText& t : texts) {
    con.Locate(t.row, t.col);
    con.SetColor(t.fg, t.bg);
    con.PrintLine(t.text);
  }
}

void DrawBlockRow(Console& con, int row, int col, std::string_view picture_row) {
  const auto first = picture_row.find('#');
  if (first == std::string_view::npos) return;
  const auto last = picture_row.rfind('#');
  Text cells;
  for (char c : picture_row.substr(first, last - first + 1)) {
    cells.push_back(static_cast<char>(c == '#' ? kDarkShade : ' '));
  }
  con.Locate(row, col + static_cast<int>(first));
  con.PrintLine(cells);
}

}  // namespace quintaro
