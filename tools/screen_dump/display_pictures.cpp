// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The table and card pictures for the dump tool: the table with its boxes, every card face of
// each suit, the back, the frames, the two-line box and a banner.
#include <array>

#include "display/display.h"
#include "sample_pictures/table_with_message.h"
#include "screen_dump/pictures.h"

namespace quintaro::dump {
namespace {

// All thirteen ranks of one suit on a green screen: seven cards over six.
void AllRanks(Console& con, float suit) {
  con.SetColor(0, 2);
  con.ClearScreen();
  for (int rank = 1; rank <= 13; ++rank) {
    const float r = static_cast<float>(rank);
    const float row = rank <= 7 ? 2.0f : 13.0f;
    const float col = static_cast<float>(2 + 11 * ((rank - 1) % 7));
    GET_CARD(con, r, suit, row, col);
  }
}

// A back and faces of each suit in the playing field, as during a hand.
void CardsOnTheTable(Console& con) {
  TableWithMessage(con);
  const float row = 6;
  CARD_BAK(con, row, 30);
  GET_CARD(con, 1, 4, row, 43);
  GET_CARD(con, 10, 1, row, 56);
  GET_CARD(con, 12, 3, row, 69);
  GET_CARD(con, 7, 2, 12, 43);
}

constexpr auto kPictures = std::to_array<Picture>({
    {"table", [](HeadlessConsole& hc) { TableWithMessage(hc.con); }},
    {"table-cards", [](HeadlessConsole& hc) { CardsOnTheTable(hc.con); }},
    {"faces-hearts", [](HeadlessConsole& hc) { AllRanks(hc.con, 1); }},
    {"faces-clubs", [](HeadlessConsole& hc) { AllRanks(hc.con, 2); }},
    {"faces-diamonds", [](HeadlessConsole& hc) { AllRanks(hc.con, 3); }},
    {"faces-spades", [](HeadlessConsole& hc) { AllRanks(hc.con, 4); }},
    {"card-backs",
     [](HeadlessConsole& hc) {
       TABLE(hc.con);
       for (float col : {30.0f, 43.0f, 56.0f, 69.0f}) CARD_BAK(hc.con, 6, col);
     }},
    {"frame-grey", [](HeadlessConsole& hc) { FRAME_2_22X78(hc.con); }},
    {"frame-grey-green-box",
     [](HeadlessConsole& hc) {
       FRAME_2_22X78(hc.con);
       FRAME_2S_15X62(hc.con);
     }},
    {"frame-grey-inst-box",
     [](HeadlessConsole& hc) {
       FRAME_2_22X78(hc.con);
       INST_BOX(hc.con);
     }},
    {"border-green", [](HeadlessConsole& hc) { BORDER_2(hc.con); }},
    {"border-green-inst-box",
     [](HeadlessConsole& hc) {
       BORDER_2(hc.con);
       INST_BOX(hc.con);
     }},
    {"short-box",
     [](HeadlessConsole& hc) {
       TableWithMessage(hc.con);
       ShortenMessageBox(hc.con);
       hc.con.Locate(21, 3);
       hc.con.PrintLine("    DEALER HAS 17     ");
       hc.con.SetColor(0, 4);
       hc.con.Locate(22, 3);
       hc.con.PrintLine("  (JUST HIT ANY KEY)  ");
     }},
    {"banner",
     [](HeadlessConsole& hc) {
       TableWithMessage(hc.con);
       ShowBanner(hc.con, "  BUST!  ", " DEALER  ", 31, 4);
     }},
});

}  // namespace

std::span<const Picture> DisplayPictures() {
  return kPictures;
}

}  // namespace quintaro::dump
