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

// Any suit other than 2, 3 and 4 is drawn as hearts.
SuitLook LookOf(const float& suit) {
  if (suit == 2) return kClubs;
  if (suit == 3) return kDiamonds;
  if (suit == 4) return kSpades;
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

void DrawCardFace(Console& con, int rank, const float& suit, const float& row, const float& col) {
  const SuitLook look = LookOf(suit);
  const Labels& labels = kLabels[static_cast<std::size_t>(rank - 1)];
  const auto& pip_rows = kPipRows[static_cast<std::size_t>(rank - 1)];
  const int r = static_cast<int>(row);
  const int c = static_cast<int>(col);

  DrawCardOutline(con, r, c);
  con.SetColor(look.label_fg, kInnerBg);
  PrintAt(con, r + 1, c + 1, labels.top);
  PrintAt(con, r + 7, c + 1, labels.bottom);
  con.SetColor(look.pip_fg, kInnerBg);
  for (int k = 0; k < 5; ++k) {
    PrintAt(con, r + 2 + k, c + 1, PipText(pip_rows[static_cast<std::size_t>(k)], look.symbol));
  }
}

}  // namespace quintaro
