// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Card faces: outline, labels and pips of every rank, the suit colours, and what GET_CARD skips.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "display/display.h"
#include "headless/headless_host.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

using test::Codes;
using test::Rep;

// Every face in spades as the player sees it, top row to bottom row.
using Picture = std::array<std::string_view, 9>;
// Keeps the thirteen faces as pictures in spades, indexed by rank minus one, and compares drawn
// cards with them. FaceShows turns grid cells into text, lets WithSymbol swap in the suit's
// symbol, and then checks the colours cell by cell. The case table for GET_CARD and the test of
// the single-rank procedures both go through it. The remaining tests compare hand-written cells or
// whole grids: one face spelled out, ranks that draw nothing, and a face laid over a back.
constexpr Picture kSpadeFaces[13] = {
    {"┌─────────┐", "│  A C E  │", "│         │", "│         │", "│    ♠    │", "│         │",
     "│         │", "│  A C E  │", "└─────────┘"},
    {"┌─────────┐", "│2        │", "│    ♠    │", "│         │", "│         │", "│         │",
     "│    ♠    │", "│        2│", "└─────────┘"},
    {"┌─────────┐", "│3        │", "│    ♠    │", "│         │", "│    ♠    │", "│         │",
     "│    ♠    │", "│        3│", "└─────────┘"},
    {"┌─────────┐", "│4        │", "│  ♠   ♠  │", "│         │", "│         │", "│         │",
     "│  ♠   ♠  │", "│        4│", "└─────────┘"},
    {"┌─────────┐", "│5        │", "│  ♠   ♠  │", "│         │", "│    ♠    │", "│         │",
     "│  ♠   ♠  │", "│        5│", "└─────────┘"},
    {"┌─────────┐", "│6        │", "│  ♠   ♠  │", "│         │", "│  ♠   ♠  │", "│         │",
     "│  ♠   ♠  │", "│        6│", "└─────────┘"},
    {"┌─────────┐", "│7        │", "│  ♠   ♠  │", "│         │", "│  ♠ ♠ ♠  │", "│         │",
     "│  ♠   ♠  │", "│        7│", "└─────────┘"},
    {"┌─────────┐", "│8        │", "│  ♠   ♠  │", "│    ♠    │", "│  ♠   ♠  │", "│    ♠    │",
     "│  ♠   ♠  │", "│        8│", "└─────────┘"},
    {"┌─────────┐", "│9        │", "│  ♠   ♠  │", "│  ♠   ♠  │", "│    ♠    │", "│  ♠   ♠  │",
     "│  ♠   ♠  │", "│        9│", "└─────────┘"},
    {"┌─────────┐", "│10       │", "│  ♠   ♠  │", "│  ♠   ♠  │", "│  ♠   ♠  │", "│  ♠   ♠  │",
     "│  ♠   ♠  │", "│       10│", "└─────────┘"},
    {"┌─────────┐", "│ J A C K │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │",
     "│  ♠ ♠ ♠  │", "│ J A C K │", "└─────────┘"},
    {"┌─────────┐", "│Q U E E N│", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │",
     "│  ♠ ♠ ♠  │", "│Q U E E N│", "└─────────┘"},
    {"┌─────────┐", "│ K I N G │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │", "│  ♠ ♠ ♠  │",
     "│  ♠ ♠ ♠  │", "│ K I N G │", "└─────────┘"},
};

// The symbol and the colours on light grey of each suit: hearts and diamonds red pips under
// black labels, clubs and spades the other way round.
struct SuitLook {
  // UTF-8 text of three bytes, because it is compared with the converted text of a row and not
  // with the code in a cell.
  std::string_view symbol;
  int label_fg;
  int pip_fg;
};
constexpr SuitLook kHearts{"♥", 0, 4};
constexpr SuitLook kClubs{"♣", 4, 0};
constexpr SuitLook kDiamonds{"♦", 0, 4};
constexpr SuitLook kSpades{"♠", 4, 0};

// Replaces each spade in a picture row by the suit's symbol. Border and label rows hold no spade
// and come back unchanged.
std::string WithSymbol(std::string_view spade_row, std::string_view symbol) {
  std::string row(spade_row);
  const std::string_view spade = "♠";
  for (auto at = row.find(spade); at != std::string::npos; at = row.find(spade, at)) {
    row.replace(at, spade.size(), symbol);
    // Stepping past the new symbol is what ends the loop for spades: there the replacement is a
    // spade too, and a search from the same place would find it again forever.
    at += symbol.size();
  }
  return row;
}

// The face of `rank` in `suit` at (r, c): its picture, a frame in 15 on 0 and the inner cells
// in the label colour on the label rows and the pip colour on the five rows between.
::testing::AssertionResult FaceShows(const Grid& g, int rank, const SuitLook& look, int r, int c) {
  // Goes down the nine rows and checks a row's text before its colours, so the failure reported is
  // the topmost one.
  for (int k = 0; k < 9; ++k) {
    std::string shown;
    // One cell can become several bytes, so the eleven cells are joined and compared as a whole
    // string, never by byte position.
    for (int col = c; col <= c + 10; ++col) shown += Cp437ToShownUtf8(g.at(r + k, col).code);
    const std::string expected =
        WithSymbol(kSpadeFaces[rank - 1][static_cast<std::size_t>(k)], look.symbol);
    if (shown != expected) {
      return ::testing::AssertionFailure()
             << "row " << r + k << " shows \"" << shown << "\", expected \"" << expected << "\"";
    }
    for (int col = c; col <= c + 10; ++col) {
      const bool frame = k == 0 || k == 8 || col == c || col == c + 10;
      // The frame is decided first, because label and pip rows also begin and end with a frame
      // cell. For the seven of spades at 6,30, cell 7,30 is frame, 15 on 0; cell 7,31 is label, 4
      // on 7; and cell 8,31 is 0 on 7 although it is blank.
      const int fg = frame ? 15 : (k == 1 || k == 7) ? look.label_fg : look.pip_fg;
      const int bg = frame ? 0 : 7;
      const Cell& cell = g.at(r + k, col);
      if (cell.fg != fg || cell.bg != bg || cell.blink) {
        return ::testing::AssertionFailure()
               << "cell " << r + k << "," << col << " in " << int{cell.fg} << " on " << int{cell.bg}
               << ", expected " << fg << " on " << bg;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// One card to draw and the look it must have. The numbers are floats so that a case can also hold
// a suit between two whole ones, such as 2.5.
struct FaceCase {
  float rank;
  float suit;
  float row;
  float col;
  SuitLook look;
};
// The first twelve cases take the ranks from ace to queen with the suits in rotation, and the king
// then comes in all four suits. A new case needs a rank from 1 to 13, since the rank picks the
// picture; the suit may be anything as long as the look beside it matches.
constexpr FaceCase kFaceCases[] = {
    {1, 1, 6, 2, kHearts},
    {2, 2, 6, 15, kClubs},
    {3, 3, 6, 30, kDiamonds},
    {4, 4, 6, 43, kSpades},
    {5, 1, 6, 56, kHearts},
    {6, 2, 6, 69, kClubs},
    {7, 3, 12, 2, kDiamonds},
    {8, 4, 12, 15, kSpades},
    {9, 1, 12, 30, kHearts},
    {10, 2, 12, 43, kClubs},
    {11, 3, 12, 56, kDiamonds},
    {12, 4, 12, 69, kSpades},
    {13, 1, 6, 30, kHearts},
    {13, 2, 6, 2, kClubs},
    {13, 3, 6, 15, kDiamonds},
    {13, 4, 6, 56, kSpades},
    {1, 4, 6, 69, kSpades},
    {1, 2, 6, 43, kClubs},
    {8, 3, 9, 20, kDiamonds},
    // A suit outside 1 to 4 is drawn as hearts.
    {10, 5, 6, 30, kHearts},
    {7, 0, 6, 30, kHearts},
    {4, 2.5f, 6, 30, kHearts},
    {9, -3, 6, 30, kHearts},
};

TEST(GetCard, DrawsEachFaceCellForCellAndOnlyItsArea) {
  for (const FaceCase& c : kFaceCases) {
    // A new console for each case keeps colours and tones of one card from reaching the checks of
    // the next.
    HeadlessConsole hc;
    test::PaintBackdrop(hc.con);
    const Grid before = hc.con.grid();
    GET_CARD(hc.con, c.rank, c.suit, c.row, c.col);
    const int r = static_cast<int>(c.row);
    const int col = static_cast<int>(c.col);
    EXPECT_TRUE(FaceShows(hc.con.grid(), static_cast<int>(c.rank), c.look, r, col))
        << "case rank " << c.rank << " suit " << c.suit << " at " << r << "," << col;
    EXPECT_TRUE(test::ChangedExactly(before, hc.con.grid(), {{r, col, r + 8, col + 10}}))
        << "case rank " << c.rank << " suit " << c.suit;
    // What stays in force is the pip colour, not that of the labels or the frame: 4 on 7 after a
    // heart, 0 on 7 after a spade.
    EXPECT_TRUE(test::ColoursInForce(hc.con, c.look.pip_fg, 7))
        << "case rank " << c.rank << " suit " << c.suit;
    EXPECT_TRUE(hc.host.tones().empty()) << "a face makes no sound";
  }
}

// Spells the cells out as character codes, without the picture table or FaceShows, so a mistake in
// either cannot hide a wrong card. The pips stand two, three and two in rows 8, 10 and 12, which
// makes seven.
TEST(GetCard, SevenOfSpadesAtSixThirty) {
  HeadlessConsole hc;
  GET_CARD(hc.con, 7, 4, 6, 30);
  const Text spade = Codes({6});
  const Text edge = Codes({179});
  EXPECT_TRUE(
      test::Shows(hc.con.grid(), {
                                     {6, 30, Codes({218}) + Rep(9, 196) + Codes({191}), 15, 0},
                                     {7, 31, "7        ", 4, 7},
                                     {8, 33, spade, 0, 7},
                                     {8, 37, spade, 0, 7},
                                     {10, 33, spade + " " + spade + " " + spade, 0, 7},
                                     {12, 33, spade, 0, 7},
                                     {12, 37, spade, 0, 7},
                                     {13, 31, "        7", 4, 7},
                                     {9, 30, edge, 15, 0},
                                     {9, 40, edge, 15, 0},
                                     {11, 30, edge, 15, 0},
                                     {11, 40, edge, 15, 0},
                                     {14, 30, Codes({192}) + Rep(9, 196) + Codes({217}), 15, 0},
                                 }));
  // Rows 9 and 11 carry no pips; only their edges are listed above, so the cells between are
  // checked here.
  EXPECT_TRUE(test::Filled(hc.con.grid(), {{{9, 31, 9, 39}, test::kAnyBlank, 0, 7},
                                           {{11, 31, 11, 39}, test::kAnyBlank, 0, 7}}));
}

TEST(GetCard, RanksOutsideOneToThirteenDrawNothing) {
  // The fractions lie next to valid ranks on purpose: cutting off the decimals would make 2.5 a
  // two and 13.5 a king, and rounding would make 0.999 an ace.
  const float kRanks[] = {0, 14, 2.5f, -1, 13.5f, 0.999f, 100};
  for (float rank : kRanks) {
    HeadlessConsole hc;
    test::PaintBackdrop(hc.con);
    const Grid before = hc.con.grid();
    GET_CARD(hc.con, rank, 1, 6, 30);
    EXPECT_EQ(hc.con.grid(), before) << "case rank " << rank;
    // A skipped rank must leave the colours alone as well as the cells; a face in this suit would
    // have left 4 on 7.
    EXPECT_TRUE(test::ColoursInForce(hc.con, 13, 5)) << "case rank " << rank;
  }
}

TEST(CardProcedures, EachDrawsItsOwnRankWhateverRankItIsHanded) {
  using Face = void (*)(Console&, const float&, const float&, const float&, const float&);
  // Must stay in rank order, as the loop picks the procedure at rank minus one.
  const Face kProcedures[] = {CARD_1, CARD_2, CARD_3,  CARD_4,  CARD_5,  CARD_6, CARD_7,
                              CARD_8, CARD_9, CARD_10, CARD_11, CARD_12, CARD_13};
  for (int rank = 1; rank <= 13; ++rank) {
    HeadlessConsole hc;
    // No card has rank 0, so a procedure that went by this argument could not draw the expected
    // face.
    const float wrong_rank = 0;
    const float suit = 2;
    const float row = 6;
    const float col = 43;
    kProcedures[rank - 1](hc.con, wrong_rank, suit, row, col);
    EXPECT_TRUE(FaceShows(hc.con.grid(), rank, kClubs, 6, 43)) << "case CARD_" << rank;
  }
}

TEST(GetCard, FaceCoversABackAtTheSameCorner) {
  HeadlessConsole with_back;
  HeadlessConsole face_only;
  for (Console* con : {&with_back.con, &face_only.con}) test::PaintBackdrop(*con);
  CARD_BAK(with_back.con, 6, 56);
  GET_CARD(with_back.con, 12, 3, 6, 56);
  GET_CARD(face_only.con, 12, 3, 6, 56);
  // Both consoles began with the same backdrop, so equal grids mean that no stripe or colour of
  // the back is left inside the card or around it.
  EXPECT_EQ(with_back.con.grid(), face_only.con.grid());
}

}  // namespace
}  // namespace quintaro
