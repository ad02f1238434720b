// The split panel of option D.
#include "game/split_panel.h"

namespace quintaro {

void SPLIT_PR(Console& con) {
  DrawSplitPanel(con, "     SPLIT  A  PAIR     ");
}

}  // namespace quintaro
