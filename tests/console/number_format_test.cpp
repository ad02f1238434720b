// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The plain number form and the "#"-field money form.
#include "console/number_format.h"

#include <gtest/gtest.h>

#include "headless/headless_host.h"

namespace quintaro {
namespace {

TEST(PlainNumber, Forms) {
  struct {
    float value;
    Text want;
  } kCases[] = {
      {17, " 17 "},
      {500, " 500 "},
      {0, " 0 "},
      {-0.0f, " 0 "},
      {-17, "-17 "},
      {500.01f, " 500.01 "},  // exactly 500.010009765625
      {9.99f, " 9.99 "},      // exactly 9.98999977111816...
      {22.5f, " 22.5 "},
      {1234.5f, " 1234.5 "},
      {1234567, " 1234567 "},
      {1234567.5f, " 1234568 "},  // a tie at the eighth digit goes away from zero
      {-1234567.5f, "-1234568 "},
      {1234567.375f, " 1234567 "},
      {1234567.625f, " 1234568 "},
      {1999999.5f, " 2000000 "},  // the carry runs through every nine
      {9999999, " 9999999 "},
      {10000000, " 1E+07 "},  // eight digits before the point
      {12345678, " 1.234568E+07 "},
      {0.5f, " .5 "},
      {-0.25f, "-.25 "},
      {0.0001f, " .0001 "},
      {1e-7f, " .0000001 "},
      {1e-8f, " 1E-08 "},
      {1.5e-7f, " 1.5E-07 "},
      {1.5e-30f, " 1.5E-30 "},
      {3.4e38f, " 3.4E+38 "},
  };
  for (const auto& c : kCases) EXPECT_EQ(PlainNumberText(c.value), c.want) << "case " << c.value;
}

TEST(FormattedNumber, Fields) {
  struct {
    const char* format;
    float value;
    Text want;
  } kCases[] = {
      {"##,###", 5000, " 5,000"},
      {"##,###", 500, "   500"},
      {"##,###", 10000, "10,000"},
      {"##,###", 0, "     0"},
      {"#,###", 500, "  500"},
      {"#,###", 22.5f, "   23"},
      {"#,###", 12.75f, "   13"},
      {"#,###", 37.5f, "   38"},
      {"#,###", 22.4f, "   22"},
      {"#,###", 10.3f, "   10"},
      {"#,###", 2.5f, "    3"},  // halves away from zero, never to even
      {"#,###", 0.5f, "    1"},
      {"#,###", 0.49999997f, "    0"},  // below a half on its exact value, though it prints as .5
      {"#,###", 999.5f, "1,000"},       // exactly fills the field: no overflow mark
      {"#,###", 99999.5f, "%100,000"},
      {"##,###", 123456, "%123,456"},
      {"##,###", 1234567, "%1,234,567"},
      {"##,###", 1e10f, "%10,000,000,000"},
      {"#,###", -5, "   -5"},
      {"#,###", -22.5f, "  -23"},
      {"#,###", -1234, "%-1,234"},
      {"#,###", -0.4f, "    0"},
      {"####", 1234, "1234"},
      {"####", 12345, "%12345"},
      {"###", 7, "  7"},
      {" YOUR BET IS: $##,###", 12.75f, " YOUR BET IS: $    13"},
      {" BANKROLL IS: $##,###", 5000, " BANKROLL IS: $ 5,000"},
      {"   YOU WON:  $#,###", 750, "   YOU WON:  $  750"},
      {" DOUBLED BET: $##,###", 1000, " DOUBLED BET: $ 1,000"},
      {"   EACH HAND: $##,###", 22.5f, "   EACH HAND: $    23"},
      {" 1ST BET WAS: $##,###", 500.01f, " 1ST BET WAS: $   500"},
      {" 2ND BET WAS: $##,###", 37.5f, " 2ND BET WAS: $    38"},
      {"    YOU LOST: $#,###", 1000, "    YOU LOST: $1,000"},
      {"   YOU LOST: $#,###", 12.75f, "   YOU LOST: $   13"},
      {"$,##", 5, "$, 5"},                      // a comma before the first "#" is literal
      {"##,### DOLLARS", 5, "     5 DOLLARS"},  // text after the field stays as it is
      {"NO FIELD", 5, "NO FIELD"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FormattedNumberText(c.format, c.value), c.want)
        << "case " << c.format << " with " << c.value;
  }
}

TEST(PrintNumbers, OnTheScreen) {
  HeadlessConsole t;
  t.con.Locate(5, 1);
  t.con.PrintText("  YOUR BET WAS $");
  t.con.PrintNumber(500);
  EXPECT_EQ(CellsText(t.con.grid(), 5, 1, 22), "  YOUR BET WAS $ 500  ");
  EXPECT_EQ(t.con.row(), 6);
  EXPECT_EQ(t.con.col(), 1);

  t.con.PrintNumberText(17);
  t.con.PrintText("|");
  EXPECT_EQ(CellsText(t.con.grid(), 6, 1, 5), " 17 |");

  t.con.Locate(7, 2);
  t.con.PrintFormatted(" BANKROLL IS: $##,###", 5000);
  EXPECT_EQ(CellsText(t.con.grid(), 7, 2, 22), " BANKROLL IS: $ 5,000 ");
  EXPECT_EQ(t.con.row(), 8);
  EXPECT_EQ(t.con.col(), 1);
}

}  // namespace
}  // namespace quintaro
