// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Prints the screens' fixed texts and their block-letter pictures.
#include "screens/screen_text.h"

#include "display/display.h"

namespace quintaro {

// Puts tables of screen texts out in two forms: as coloured cells on the console and as events
// that carry the same words for narration. Printing follows table order, so a later text
// overwrites an earlier one in the same cells. Block pictures are only drawn, so their words reach
// the narration through the title given to NarrateScreen.
void PrintTexts(Console& con, std::span<const ScreenText> texts) {
  for (const ScreenText& t : texts) {
    con.Locate(t.row, t.col);
    con.SetColor(t.fg, t.bg);
    con.PrintLine(t.text);
  }
}

void NarrateScreen(Console& con, std::span<const ScreenText> texts, std::string_view title) {
  // Texts and stops grow in step, so the stop at an index belongs to the text at that index.
  told::Screen event;
  if (!title.empty()) {
    event.texts.emplace_back(title);
    event.stops.push_back(PanelStop::kSentence);
  }
  for (const ScreenText& t : texts) {
    event.texts.emplace_back(t.text);
    event.stops.push_back(t.stop);
  }
  con.Narrate(event);
}

void NarratePrompt(Console& con, std::string_view prompt, std::vector<PromptKey> keys,
                   bool capitals_only) {
  told::Prompt event{.text = Text(prompt), .keys = std::move(keys)};
  event.capitals_only = capitals_only;
  con.Narrate(event);
}

void DrawBlockRow(Console& con, int row, int col, std::string_view picture_row) {
  const auto first = picture_row.find('#');
  if (first == std::string_view::npos) return;
  const auto last = picture_row.rfind('#');
  Text cells;
  for (char c : picture_row.substr(first, last - first + 1)) {
    cells.push_back(static_cast<char>(c == '#' ? kDarkShade : ' '));
  }
  // The skipped leading blanks move the start: "   #     #     #  #      " at column 12 has blocks
  // from 3 to 18, so 16 cells print from column 15.
  con.Locate(row, col + static_cast<int>(first));
  con.PrintLine(cells);
}

}  // namespace quintaro
