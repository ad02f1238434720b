// Card faces: outline, labels and pips of every rank, the suit colours, and what GET_CARD skips.
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "headless/headless_host.h"
#include "support/screen_check.h"

namespace quintaro {
namespace {

using test::Codes;
using test::Rep;
using test::TextRun;

// The labels of each rank, top and bottom, as the game shows them.
struct LabelRow {
  const char* top;
  const char* bottom;
};
constexpr LabelRow kLabels[14] = {
    {"", ""},
    {"  A C E  ", "  A C E  "},
    {"2        ", "        2"},
    {"3        ", "        3"},
    {"4        ", "        4"},
    {"5        ", "        5"},
    {"6        ", "        6"},
    {"7        ", "        7"},
    {"8        ", "        8"},
    {"9        ", "        9"},
    {"10       ", "       10"},
    {" J A C K ", " J A C K "},
    {"Q U E E N", "Q U E E N"},
    {" K I N G ", " K I N G "},
};

// The columns (counted from the card's left edge) that hold a symbol on each of the five pip
// rows: the centre is column 5, a pair columns 3 and 7, a triple columns 3, 5 and 7.
using PipColumns = std::vector<int>;
const PipColumns kNo = {}, kC = {5}, kP = {3, 7}, kT = {3, 5, 7};
const std::vector<PipColumns> kPips[14] = {
    {},
    {kNo, kNo, kC, kNo, kNo},  // ace
    {kC, kNo, kNo, kNo, kC},
    {kC, kNo, kC, kNo, kC},
    {kP, kNo, kNo, kNo, kP},
    {kP, kNo, kC, kNo, kP},
    {kP, kNo, kP, kNo, kP},
    {kP, kNo, kT, kNo, kP},
    {kP, kC, kP, kC, kP},
    {kP, kP, kC, kP, kP},
    {kP, kP, kP, kP, kP},
    {kT, kT, kT, kT, kT},
    {kT, kT, kT, kT, kT},
    {kT, kT, kT, kT, kT},
};

struct SuitLook {
  int symbol;
  int label_fg;
  int pip_fg;
};
SuitLook LookOf(float suit) {
  if (suit == 2) return {5, 4, 0};  // clubs: red labels, black pips
  if (suit == 3) return {4, 0, 4};  // diamonds: black labels, red pips
  if (suit == 4) return {6, 4, 0};  // spades
  return {3, 0, 4};                 // hearts, and any other value
}

// Every cell of the face of `rank` in `suit` at (r, c).
std::vector<TextRun> ExpectedFace(int rank, float suit, int r, int c) {
  const SuitLook look = LookOf(suit);
  std::vector<TextRun> cells = test::Outline({r, c, r + 8, c + 10}, test::Lines::kSingle, 15, 0);
  cells.push_back({r + 1, c + 1, kLabels[rank].top, look.label_fg, 7});
  cells.push_back({r + 7, c + 1, kLabels[rank].bottom, look.label_fg, 7});
  for (int k = 0; k < 5; ++k) {
    Text row(9, ' ');
    for (int col : kPips[rank][static_cast<std::size_t>(k)]) {
      row[static_cast<std::size_t>(col - 1)] = static_cast<char>(look.symbol);
    }
    cells.push_back({r + 2 + k, c + 1, row, look.pip_fg, 7});
  }
  return cells;
}

struct FaceCase {
  float rank;
  float suit;
  float row;
  float col;
};
constexpr FaceCase kFaceCases[] = {
    {1, 1, 6, 2},    {2, 2, 6, 15},   {3, 3, 6, 30},  {4, 4, 6, 43},  {5, 1, 6, 56},
    {6, 2, 6, 69},   {7, 3, 12, 2},   {8, 4, 12, 15}, {9, 1, 12, 30}, {10, 2, 12, 43},
    {11, 3, 12, 56}, {12, 4, 12, 69}, {13, 1, 6, 30}, {13, 2, 6, 2},  {13, 3, 6, 15},
    {13, 4, 6, 56},  {10, 5, 6, 30},  // suit outside 1 to 4: hearts
    {7, 0, 6, 30},   {1, 4, 6, 69},   {1, 2, 6, 43},  {8, 3, 9, 20},
};

TEST(GetCard, DrawsEachFaceCellForCellAndOnlyItsArea) {
  for (const FaceCase& c : kFaceCases) {
    HeadlessConsole hc;
    test::PaintBackdrop(hc.con);
    const Grid before = hc.con.grid();
    GET_CARD(hc.con, c.rank, c.suit, c.row, c.col);
    const int r = static_cast<int>(c.row);
    const int col = static_cast<int>(c.col);
    const auto expected = ExpectedFace(static_cast<int>(c.rank), c.suit, r, col);
    EXPECT_TRUE(test::Shows(hc.con.grid(), expected))
        << "case rank " << c.rank << " suit " << c.suit << " at " << r << "," << col;
    EXPECT_TRUE(test::ChangedExactly(before, hc.con.grid(), {{r, col, r + 8, col + 10}}))
        << "case rank " << c.rank << " suit " << c.suit;
    EXPECT_TRUE(test::ColoursInForce(hc.con, LookOf(c.suit).pip_fg, 7))
        << "case rank " << c.rank << " suit " << c.suit;
    EXPECT_TRUE(hc.host.tones().empty()) << "a face makes no sound";
  }
}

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
  EXPECT_TRUE(test::Filled(hc.con.grid(), {{{9, 31, 9, 39}, test::kAnyBlank, 0, 7},
                                           {{11, 31, 11, 39}, test::kAnyBlank, 0, 7}}));
}

TEST(GetCard, RanksOutsideOneToThirteenDrawNothing) {
  const float kRanks[] = {0, 14, 2.5f, -1, 13.5f, 0.999f, 100};
  for (float rank : kRanks) {
    HeadlessConsole hc;
    test::PaintBackdrop(hc.con);
    const Grid before = hc.con.grid();
    GET_CARD(hc.con, rank, 1, 6, 30);
    EXPECT_EQ(hc.con.grid(), before) << "case rank " << rank;
    EXPECT_TRUE(test::ColoursInForce(hc.con, 13, 5)) << "case rank " << rank;
  }
}

TEST(CardProcedures, EachDrawsItsOwnRankWhateverRankItIsHanded) {
  using Face = void (*)(Console&, const float&, const float&, const float&, const float&);
  const Face kProcedures[] = {CARD_1, CARD_2, CARD_3,  CARD_4,  CARD_5,  CARD_6, CARD_7,
                              CARD_8, CARD_9, CARD_10, CARD_11, CARD_12, CARD_13};
  for (int rank = 1; rank <= 13; ++rank) {
    HeadlessConsole hc;
    const float wrong_rank = 0;
    const float suit = 2;
    const float row = 6;
    const float col = 43;
    kProcedures[rank - 1](hc.con, wrong_rank, suit, row, col);
    EXPECT_TRUE(test::Shows(hc.con.grid(), ExpectedFace(rank, suit, 6, 43)))
        << "case CARD_" << rank;
  }
}

TEST(GetCard, FaceCoversABackAtTheSameCorner) {
  HeadlessConsole with_back;
  HeadlessConsole face_only;
  for (Console* con : {&with_back.con, &face_only.con}) test::PaintBackdrop(*con);
  CARD_BAK(with_back.con, 6, 56);
  GET_CARD(with_back.con, 12, 3, 6, 56);
  GET_CARD(face_only.con, 12, 3, 6, 56);
  EXPECT_EQ(with_back.con.grid(), face_only.con.grid());
}

}  // namespace
}  // namespace quintaro
