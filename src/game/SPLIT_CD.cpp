// The split panel of option E.
#include "game/split_panel.h"

namespace quintaro {

void SPLIT_CD(Console& con) {
  DrawSplitPanel(con, "     SPLIT  2  CARDS    ");
}

}  // namespace quintaro
