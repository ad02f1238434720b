// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The bet entry line: prompt, editing keys, echo on the grid, the item rule and the redo.
#include <algorithm>

#include "console/console.h"
#include "console/entry_item.h"

namespace quintaro {
namespace {

constexpr std::size_t kEntryLimit = 255;
constexpr int kBeepHz = 800;
constexpr double kBeepTicks = 0.25 / kTickSeconds;  // a quarter of a second
constexpr char kBackspace = 8, kTab = 9, kEnter = 13, kCtrlU = 21, kEscape = 27;

constexpr std::string_view kRedo = "Redo from start";

bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

struct Console::EntryLine {
  int start_row = 1;
  int start_col = 1;
  Text text;
  std::size_t cursor = 0;
  bool insert = false;
  std::size_t drawn = 0;  // cells of the grid the entry has covered so far

  // Row and column of the entry's character `index`, continuing on the rows below.
  int RowOf(std::size_t index) const {
    return start_row + (start_col - 1 + static_cast<int>(index)) / kCols;
  }
  int ColOf(std::size_t index) const {
    return (start_col - 1 + static_cast<int>(index)) % kCols + 1;
  }
};

void Console::Beep() {
  PlayTone(kBeepHz, kBeepTicks);
}

void Console::DrawEntry(EntryLine& e) {
  // The rows the text and the cursor need must be on the screen: scroll as an editor would.
  const int last_row = std::max(e.RowOf(e.cursor), e.RowOf(e.text.empty() ? 0 : e.text.size() - 1));
  for (int over = last_row - kScrollRows; over > 0; --over) {
    ScrollUp();
    --e.start_row;
  }
  const Cell blank = BlankCell();
  for (std::size_t i = 0; i < std::max(e.drawn, e.text.size()); ++i) {
    Cell cell = blank;
    if (i < e.text.size()) cell.code = static_cast<std::uint8_t>(e.text[i]);
    grid_.at(e.RowOf(i), e.ColOf(i)) = cell;
  }
  e.drawn = e.text.size();
  grid_.cursor_row = e.RowOf(e.cursor);
  grid_.cursor_col = e.ColOf(e.cursor);
  // The print position stays behind the last character, as a print would leave it.
  if (e.text.empty()) {
    row_ = e.start_row;
    col_ = e.start_col;
  } else {
    row_ = e.RowOf(e.text.size() - 1);
    col_ = e.ColOf(e.text.size() - 1) + 1;
  }
}

// The entry after a key, for an echo: a character added at the end, the last one erased by
// Backspace, any other change, or Enter.
void Console::NarrateEntry(const EntryLine& e, const Text& before, const KeyText& key) {
  EntryEdit edit = EntryEdit::kOther;
  if (key == "\r") {
    edit = EntryEdit::kEnded;
  } else if (e.text == before && key.size() == 1 && key[0] != kEscape && key[0] != kCtrlU) {
    edit = EntryEdit::kNone;  // refused with a beep, or nothing to erase
  } else if (key.size() == 1 && e.text.size() == before.size() + 1 && e.cursor == e.text.size() &&
             e.text.starts_with(before) && e.text.back() == key[0]) {
    edit = EntryEdit::kTyped;
  } else if (key.size() == 1 && key[0] == kBackspace && before.size() == e.text.size() + 1 &&
             before.starts_with(e.text)) {
    edit = EntryEdit::kErased;
  }
  Narrate(told::Entry{.text = e.text, .edit = edit});
}

// Applies one key to the entry; false when the key ends it.
bool Console::EditEntry(EntryLine& e, const KeyText& key) {
  auto type = [&](char c) {
    if (!e.insert && e.cursor < e.text.size()) {
      e.text[e.cursor++] = c;
    } else if (e.text.size() < kEntryLimit) {
      e.text.insert(e.cursor++, 1, c);
    } else {
      Beep();
      return false;
    }
    return true;
  };

  if (key.size() == 1) {
    const char c = key[0];
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 32 && code != 127) {
      type(c);
    } else if (c == kEnter) {
      e.insert = false;
      return false;
    } else if (c == kBackspace) {
      if (e.cursor > 0) {
        e.text.erase(--e.cursor, 1);
      } else if (!e.text.empty()) {
        e.text.erase(0, 1);
      }
    } else if (c == kTab) {
      for (std::size_t n = 8 - e.cursor % 8; n > 0; --n) {
        if (!type(' ')) break;
      }
    } else if (c == kEscape || c == kCtrlU) {
      e.text.clear();
      e.cursor = 0;
      e.insert = false;
    } else {
      Beep();
    }
    return true;
  }

  const std::uint8_t code =
      key.size() == 2 && key[0] == '\0' ? static_cast<std::uint8_t>(key[1]) : 0;
  switch (code) {
    case scan::kDel:
      if (e.cursor < e.text.size()) e.text.erase(e.cursor, 1);
      return true;
    case scan::kIns:
      e.insert = !e.insert;
      return true;
    case scan::kLeft:
      if (e.cursor > 0) --e.cursor;
      break;
    case scan::kRight:
      if (e.cursor < e.text.size()) {
        ++e.cursor;
      } else {
        type(' ');  // beeps when the entry is full
      }
      break;
    case scan::kCtrlLeft:
      while (e.cursor > 0 && !IsWordChar(e.text[e.cursor - 1])) --e.cursor;
      while (e.cursor > 0 && IsWordChar(e.text[e.cursor - 1])) --e.cursor;
      break;
    case scan::kCtrlRight:
      while (e.cursor < e.text.size() && IsWordChar(e.text[e.cursor])) ++e.cursor;
      while (e.cursor < e.text.size() && !IsWordChar(e.text[e.cursor])) ++e.cursor;
      break;
    case scan::kHome:
      e.cursor = 0;
      break;
    case scan::kEnd:
      e.cursor = e.text.size();
      break;
    case scan::kCtrlEnd:
      e.text.erase(e.cursor);
      break;
    default:
      Beep();
      return true;
  }
  e.insert = false;  // the cursor keys end insert mode
  return true;
}

Text Console::ReadEntryLine(std::string_view prompt) {
  for (;;) {
    PrintText(prompt);
    Narrate(told::Prompt{.text = Text(prompt), .entry = true});
    if (col_ > kCols) LineEnd();
    EntryLine entry;
    entry.start_row = row_;
    entry.start_col = col_;
    DrawEntry(entry);
    grid_.cursor_shown = true;
    grid_.cursor_fg = static_cast<std::uint8_t>(BlankCell().fg & 15);
    for (;;) {
      const Text before = entry.text;
      const KeyText key = NextKey();
      const bool goes_on = EditEntry(entry, key);
      NarrateEntry(entry, before, key);
      if (!goes_on) break;
      DrawEntry(entry);
    }
    grid_.cursor_shown = false;
    LineEnd();
    if (std::optional<Text> item = TakeEntryItem(entry.text)) return *item;
    LineEnd();
    PrintText(kRedo);
    Narrate(told::Panel{.texts = {Text(kRedo)}});
    LineEnd();
  }
}

}  // namespace quintaro
