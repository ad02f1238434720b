// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// How the full screens print: fixed texts at their places in their colours, and pictures of
// block letters drawn with the dark shade.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace quintaro {

struct ScreenText {
  int row;
  int col;
  int fg;
  int bg;
  std::string_view text;
  PanelStop stop = PanelStop::kNone;  // where the text ends a sentence, said in words
};

// Prints each text with its own colours at its own place, in order.
void PrintTexts(Console& con, std::span<const ScreenText> texts);

// The screen in words: `title` (the words its block letters spell, if any, a sentence of its
// own), then `texts`.
void NarrateScreen(Console& con, std::span<const ScreenText> texts, std::string_view title = {});
// What the screen asks for: `keys`, or any key when there are none, said after `prompt`.
void NarratePrompt(Console& con, std::string_view prompt, std::vector<PromptKey> keys = {{}},
                   bool capitals_only = false);

// One row of a block picture, '#' a block and ' ' a blank, its first cell at (row, col). It is
// printed in the current colours from its first block to its last; the blanks between are
// printed too, so they show the background colour. A row without a block prints nothing.
void DrawBlockRow(Console& con, int row, int col, std::string_view picture_row);

}  // namespace quintaro
