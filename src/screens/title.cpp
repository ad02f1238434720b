// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The title screen: the name in block letters, the version and the key line.
#include <string>

#include "screens/banner_letters.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace quintaro {
namespace {

constexpr ScreenText kTitleTexts[] = {
    {18, 31, 0, 2, "V E R S I O N    1 . O", PanelStop::kSentence},
    {21, 17, 0, 7, "        (CAPS LOCK MUST BE TURNED ON NOW)", PanelStop::kSentence},
    {22, 17, 0, 7, "   P = PLAY THE GAME     I = READ INSTRUCTIONS"},
};

}  // namespace

void ShowTitle(Console& con) {
  con.SetColor(15, 2);
  for (int r = 0; r < kLetterHeight; ++r) {
    // Eight letters of 5 cells and seven gaps of 2 make 54 cells, so the banner spans columns 14
    // to 67.
    std::string line;
    for (const BlockLetter& letter : kBannerLetters) {
      if (!line.empty()) line.append(kLetterGap, ' ');
      line.append(letter.rows[static_cast<std::size_t>(r)]);
    }
    DrawBlockRow(con, kBannerTop + r, kBannerLeft, line);
  }
  PrintTexts(con, kTitleTexts);
  NarrateScreen(con, std::span(kTitleTexts).first(2), "Q U I N T A R O");
  NarratePrompt(con, {}, {{"P", "PLAY THE GAME"}, {"I", "READ INSTRUCTIONS"}});
}

}  // namespace quintaro
