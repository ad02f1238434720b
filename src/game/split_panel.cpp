// The wall between the two split hands and the band naming the option, shared by both panels.
#include "game/split_panel.h"

namespace quintaro {

void DrawSplitPanel(Console& con, std::string_view choice) {
  constexpr int kShade = 178;
  con.SetColor(2, 0);
  for (int row = 5; row <= 20; ++row) {
    con.Locate(row, 54);
    con.PrintLine(Console::RepeatChar(2, kShade));
  }
  for (int row = 21; row <= 23; ++row) {
    con.Locate(row, 30);
    con.PrintLine(Console::RepeatChar(51, kShade));
  }
  con.SetColor(0, 2);
  con.Locate(22, 30);
  con.PrintLine("    OPTION  SELECTED    ");
  con.Locate(22, 56);
  con.PrintLine(choice);
}

}  // namespace quintaro
