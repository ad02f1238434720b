// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Card faces as data: the labels of each rank, the five pip rows of each rank, the suits' looks.
#include "display/card_face.h"

#include <array>
#include <string_view>

#include "display/box.h"

namespace quintaro {
namespace {

struct Labels {
  std::string_view top;
  std::string_view bottom;
};

constexpr std::array<Labels, 13> kLabels = {{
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
}};

// A pip row of nine cells; S marks the suit symbol.
enum PipRow { kNone, kCentre, kPair, kTriple };
constexpr std::array<std::string_view, 4> kPipPatterns = {
    "         ",
    "    S    ",
    "  S   S  ",
    "  S S S  ",
};

// The pip rows of each rank, top to bottom.
constexpr std::array<std::array<PipRow, 5>, 13> kPipRows = {{
    {kNone, kNone, kCentre, kNone, kNone},
    {kCentre, kNone, kNone, kNone, kCentre},
    {kCentre, kNone, kCentre, kNone, kCentre},
    {kPair, kNone, kNone, kNone, kPair},
    {kPair, kNone, kCentre, kNone, kPair},
    {kPair, kNone, kPair, kNone, kPair},
    {kPair, kNone, kTriple, kNone, kPair},
    {kPair, kCentre, kPair, kCentre, kPair},
    {kPair, kPair, kCentre, kPair, kPair},
    {kPair, kPair, kPair, kPair, kPair},
    {kTriple, kTriple, kTriple, kTriple, kTriple},
    {kTriple, kTriple, kTriple, kTriple, kTriple},
    {kTriple, kTriple, kTriple, kTriple, kTriple},
}};

// Labels and pips both sit on light grey; red and black trade places between the suit colours.
struct SuitLook {
  char symbol;
  int label_fg;
  int pip_fg;
};
constexpr int kInnerBg = 7;
constexpr SuitLook kHearts{3, 0, 4};
constexpr SuitLook kClubs{5, 4, 0};
constexpr SuitLook kDiamonds{4, 0, 4};
constexpr SuitLook kSpades{6, 4, 0};

SuitLook LookOf(Suit suit) {
  switch (suit) {
    case Suit::kClubs:
      return kClubs;
    case Suit::kDiamonds:
      return kDiamonds;
    case Suit::kSpades:
      return kSpades;
    case Suit::kHearts:
      break;
  }
  return kHearts;
}

Text PipText(PipRow pips, char symbol) {
  Text text(kPipPatterns[pips]);
  for (char& cell : text) {
    if (cell == 'S') cell = symbol;
  }
  return text;
}

}  // namespace

Suit SuitOf(const float& suit) {
  if (suit == 2) return Suit::kClubs;
  if (suit == 3) return Suit::kDiamonds;
  if (suit == 4) return Suit::kSpades;
  return Suit::kHearts;
}

void DrawCardFace(Console& con, int rank, Suit suit, int row, int col) {
  const SuitLook look = LookOf(suit);
  const Labels& labels = kLabels[static_cast<std::size_t>(rank - 1)];
  const auto& pip_rows = kPipRows[static_cast<std::size_t>(rank - 1)];

  DrawCardOutline(con, row, col);
  con.SetColor(look.label_fg, kInnerBg);
  PrintAt(con, row + 1, col + 1, labels.top);
  PrintAt(con, row + 7, col + 1, labels.bottom);
  con.SetColor(look.pip_fg, kInnerBg);
  int pip_row = row + 2;
  for (PipRow pips : pip_rows) PrintAt(con, pip_row++, col + 1, PipText(pips, look.symbol));
}

}  // namespace quintaro
