// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The farewell screen every ending passes through: THE END in block letters and a last key.
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace quintaro {
namespace {

// Draws two words side by side in block letters, prints the lines below them, narrates the screen,
// then waits for a key and clears. The frame around it must already be there. The words take rows
// 9 to 15, in columns 12 to 36 and 46 to 70.
constexpr int kWordsTop = 9;
constexpr int kTheLeft = 12;
constexpr int kEndLeft = 46;

constexpr std::string_view kThe[] = {
    "#######  #     #  #######",  //
    "   #     #     #  #      ",  //
    "   #     #     #  #      ",  //
    "   #     #######  ###### ",  //
    "   #     #     #  #      ",  //
    "   #     #     #  #      ",  //
    "   #     #     #  #######",
};

// Needs as many rows as kThe, whose size bounds the loop that draws both.
constexpr std::string_view kEnd[] = {
    "#######  #     #  #####  ",  //
    "#        ##    #  #    # ",  //
    "#        # #   #  #     #",  //
    "######   #  #  #  #     #",  //
    "#        #   # #  #     #",  //
    "#        #    ##  #    # ",  //
    "#######  #     #  #####  ",
};

// Order matters: the key line goes into the 28 blanks between the brackets, which would erase it
// if printed later.
constexpr ScreenText kFarewell[] = {
    {18, 30, 0, 2, "QUINTARO  -  VERSION 1.0"},
    {22, 27, 15, 0, "(                            )"},
    {22, 28, 15, 0, "HIT ANY KEY TO RETURN TO DOS"},
};

}  // namespace

void ShowTheEnd(Console& con) {
  // DrawBlockRow prints in the current colours, so they are set first.
  con.SetColor(15, 2);
  for (int r = 0; r < static_cast<int>(std::size(kThe)); ++r) {
    DrawBlockRow(con, kWordsTop + r, kTheLeft, kThe[r]);
    DrawBlockRow(con, kWordsTop + r, kEndLeft, kEnd[r]);
  }
  PrintTexts(con, kFarewell);
  // Block letters hold no readable words, so the title supplies them.
  NarrateScreen(con, std::span(kFarewell).first(1), "THE END");
  NarratePrompt(con, kFarewell[2].text);
  con.WaitAnyKey();
  con.ClearScreen();
}

}  // namespace quintaro
