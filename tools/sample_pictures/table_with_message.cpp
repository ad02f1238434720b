// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The table with a message in its panel, drawn through the display's own procedures.
#include "sample_pictures/table_with_message.h"

#include "display/display.h"

namespace quintaro {

void TableWithMessage(Console& con) {
  TABLE(con);
  INFO_BOX(con, 16, 2);
  con.SetColor(15, 4);
  con.Locate(17, 3);
  con.PrintLine("   AT THE BEGINNING   ");
  con.SetColor(0, 4);
  con.Locate(22, 3);
  con.PrintLine("  (JUST HIT ANY KEY)  ");
}

}  // namespace quintaro
