// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The bet entry line: editing keys, the item rule, the redo, the limit and Ctrl-C.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "console/entry_item.h"
#include "console/number_format.h"
#include "console/program_end.h"
#include "headless/headless_host.h"
#include "support/printers.h"

namespace quintaro {
namespace {

// Drives ReadEntryLine with scripted keys on a headless host, then checks the item returned, the
// screen, the cursor and the tones. Keys must be queued before the call. When they run out without
// an accepted entry, KeysExhausted is thrown, and several tests use that to stop in the middle of
// an entry and look at the screen last shown. BetEntry sets up the prompt, and BetEntryAtRow22
// adds a marked bottom row to the same setup.
const KeyText kHome = ScanKey(scan::kHome), kEnd = ScanKey(scan::kEnd),
              kLeft = ScanKey(scan::kLeft), kRight = ScanKey(scan::kRight),
              kUp = ScanKey(scan::kUp), kDown = ScanKey(scan::kDown), kIns = ScanKey(scan::kIns),
              kDel = ScanKey(scan::kDel), kCtrlLeft = ScanKey(scan::kCtrlLeft),
              kCtrlRight = ScanKey(scan::kCtrlRight), kCtrlEnd = ScanKey(scan::kCtrlEnd),
              kF1 = ScanKey(scan::kF1), kBackspace = "\b", kTab = "\t", kEsc = "\x1b",
              kCtrlU = "\x15", kEnter = "\r";

// The prompt's 17 characters start in column 3, so the entry starts in column 20 and has 61
// columns left on its first row.
constexpr int kPromptRow = 22, kPromptCol = 3, kEntryCol = 20;
const Text kPrompt = "  NOW & ENTER: $ ";

// Scripts keys: a text of several bytes stands for typing each of them.
void Type(HeadlessHost& host, const std::vector<KeyText>& keys) {
  for (const auto& key : keys) {
    // A text starting with a zero byte counts as one key and must reach PushKey whole; splitting
    // it would type its bytes as separate characters.
    if (key.size() > 1 && key[0] != '\0') {
      host.PushChars(key);
    } else {
      host.PushKey(key);
    }
  }
}

// Counts only tones of 800 Hz and a quarter second, the values BeepIsAQuarterSecondAt800Hz pins
// down.
int Beeps(const HeadlessHost& host) {
  int beeps = 0;
  for (const auto& tone : host.tones())
    beeps += tone.hz == 800 && std::abs(tone.seconds - 0.25) < 1e-9;
  return beeps;
}

Text TrimRight(Text text) {
  // For a text of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole text
  // is erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

// The bet prompt as the game gives it.
struct BetEntry : HeadlessConsole {
  BetEntry() {
    con.Locate(kPromptRow, kPromptCol);
    con.SetColor(15, 4);
  }
  // Runs one entry: the keys, then Enter.
  Text Enter(const std::vector<KeyText>& keys) {
    Type(host, keys);
    // Queued before the read starts, since ReadEntryLine takes its keys from what the host already
    // holds.
    host.PushKey(kEnter);
    return con.ReadEntryLine(kPrompt);
  }
};

// The last character typed in a case often shows where the cursor stood and which mode held. In
// "Left ends insert", X goes in before abcd, Left moves back onto X, and Y replaces it, giving
// Yabcd; still in insert mode it would have given YXabcd.
TEST(EntryLine, EditingKeys) {
  struct {
    const char* name;
    std::vector<KeyText> keys;
    Text shown;  // the entry as the screen shows it
    int beeps = 0;
  } kCases[] = {
      {"typing", {"abc"}, "abc"},
      {"overwrite is the start mode", {"abc", kHome, "X"}, "Xbc"},
      {"insert", {"abc", kHome, kIns, "XY"}, "XYabc"},
      {"Ins twice is overwrite", {"abc", kHome, kIns, kIns, "X"}, "Xbc"},
      {"Left ends insert", {"abcd", kHome, kIns, "X", kLeft, "Y"}, "Yabcd"},
      {"Backspace", {"abc", kBackspace}, "ab"},
      {"Backspace inside", {"abc", kLeft, kBackspace}, "ac"},
      {"Backspace at the start deletes under the cursor", {"abc", kHome, kBackspace}, "bc"},
      {"Backspace keeps insert", {"abcd", kHome, kIns, "X", kBackspace, "Y"}, "Yabcd"},
      {"Backspace on an empty entry", {kBackspace, "a"}, "a"},
      {"Del", {"abc", kHome, kDel}, "bc"},
      {"Del at the end", {"abc", kDel}, "abc"},
      {"Del keeps insert", {"abcd", kHome, kIns, kDel, "Y"}, "Ybcd"},
      {"Left stops at the start", {"ab", kLeft, kLeft, kLeft, "X"}, "Xb"},
      {"Right inside", {"abc", kHome, kRight, "X"}, "aXc"},
      {"Right at the end appends a blank", {"ab", kRight, "c"}, "ab c"},
      {"Right ends insert", {"abc", kHome, kIns, kRight, "X"}, "aXc"},
      {"Ctrl-Left to the previous word", {"one two", kCtrlLeft, "X"}, "one Xwo"},
      {"Ctrl-Left twice", {"one two", kCtrlLeft, kCtrlLeft, "X"}, "Xne two"},
      {"Ctrl-Left over signs", {"ab -- cd", kLeft, kLeft, kCtrlLeft, "X"}, "Xb -- cd"},
      {"Ctrl-Right to the next word", {"one two three", kHome, kCtrlRight, "X"}, "one Xwo three"},
      {"Ctrl-Right twice", {"one two three", kHome, kCtrlRight, kCtrlRight, "X"}, "one two Xhree"},
      {"Ctrl-Right past the last word",
       {"one two", kHome, kCtrlRight, kCtrlRight, "X"},
       "one twoX"},
      {"Ctrl-Right ends insert", {"ab cd", kHome, kIns, kCtrlRight, "X"}, "ab Xd"},
      {"Home and End", {"abc", kHome, kEnd, "d"}, "abcd"},
      {"End ends insert", {"abc", kHome, kIns, kEnd, kLeft, "X"}, "abX"},
      {"Ctrl-End", {"abcdef", kHome, kRight, kRight, kCtrlEnd}, "ab"},
      {"Ctrl-End ends insert", {"abcdef", kHome, kIns, kCtrlEnd, "XY", kHome, "Z"}, "ZY"},
      {"Esc erases", {"abc", kEsc, "d"}, "d"},
      {"Ctrl-U erases", {"abc", kCtrlU, "z"}, "z"},
      {"Esc ends insert", {"abc", kIns, kEsc, "xy", kHome, "Z"}, "Zy"},
      {"Tab to the next multiple of 8", {"ab", kTab, "c"}, "ab      c"},
      {"Tab from a multiple of 8", {"12345678", kTab, "x"}, "12345678        x"},
      {"Tab overwrites", {"abcdefghij", kHome, kTab}, "        ij"},
      {"Tab keeps insert", {"abc", kHome, kIns, kTab}, "        abc"},
      {"Up, Down and F1 beep", {"ab", kUp, kDown, kF1, "c"}, "abc", 3},
      {"control codes beep", {"a", "\x01", "\n", "\x7f", "b"}, "ab", 3},
  };
  for (const auto& c : kCases) {
    // A new console for each case, so that insert mode, screen text and tones don't carry over.
    BetEntry t;
    const Text item = t.Enter(c.keys);
    // Reads columns 20 to 80. Trimming hides trailing blanks, so a case can't show that a key left
    // one at the end.
    EXPECT_EQ(TrimRight(CellsText(t.con.grid(), kPromptRow, kEntryCol, 61)), c.shown)
        << "case " << c.name;
    // The item follows from the shown text by the item rule: the shown "        ij" must return
    // "ij".
    EXPECT_EQ(item, TakeEntryItem(c.shown).value_or("(redo)")) << "case " << c.name;
    EXPECT_EQ(Beeps(t.host), c.beeps) << "case " << c.name;
  }
}

// Outside quotes, blanks at both ends go, inner ones stay, and a comma rejects the entry. A quote
// as the first nonblank character keeps commas and blanks up to the closing quote, which may be
// absent; after it only blanks may follow. A quote further in is an ordinary character.
TEST(EntryLine, ItemRule) {
  struct {
    Text entry;
    std::optional<Text> item;  // nullopt: "Redo from start"
  } kCases[] = {
      {"250", "250"},
      {"  250  ", "250"},
      {"", ""},
      {"   ", ""},
      {"\t\n 5", "5"},
      {"12 34", "12 34"},
      {"1,000", std::nullopt},
      {",", std::nullopt},
      {"5,", std::nullopt},
      {"\"1,000\"", "1,000"},
      {"  \"1,000\"  ", "1,000"},
      {"\" 25 \"", " 25 "},
      {"\"abc", "abc"},
      {"\"\"", ""},
      {"\"ab\"c", std::nullopt},
      {"\"ab\" ,", std::nullopt},
      {"a\"b", "a\"b"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(TakeEntryItem(c.entry), c.item) << "case \"" << c.entry << "\"";
  }
}

TEST(EntryLine, PromptEchoAndCursor) {
  BetEntry t;
  Type(t.host, {"12", kLeft});
  // With no Enter queued, the read runs out of keys after Left, leaving the entry still open on
  // the screen.
  EXPECT_THROW(t.con.ReadEntryLine(kPrompt), KeysExhausted);
  const Grid& shown = t.host.shown();
  EXPECT_EQ(CellsText(shown, kPromptRow, kPromptCol, 19), kPrompt + "12");
  EXPECT_EQ(shown.at(kPromptRow, kEntryCol), (Cell{'1', 15, 4, false}));
  EXPECT_TRUE(shown.cursor_shown);
  EXPECT_EQ(shown.cursor_row, kPromptRow);
  // The cursor stood in column 22 behind "12", and Left took it back one.
  EXPECT_EQ(shown.cursor_col, kEntryCol + 1);
}

TEST(EntryLine, EnterHidesTheCursorAndEndsTheLine) {
  const Text wraps(70, '1');  // 61 characters fill row 22, the other 9 go on row 23
  struct {
    std::vector<KeyText> keys;
    Text item;
    int want_row = kPromptRow + 1;
  } kCases[] = {
      {{"  250  "}, "250"},
      {{}, ""},
      {{"500"}, "500"},
      {{"500", kHome}, "500"},                  // the line ends behind the entry, not the cursor
      {{wraps, kHome}, wraps, kPromptRow + 2},  // below the last row the entry covers
      {{Text(61, '2')}, Text(61, '2'), kPromptRow + 1},  // ending in column 80: one row down
  };
  for (const auto& c : kCases) {
    BetEntry t;
    EXPECT_EQ(t.Enter(c.keys), c.item) << "case " << c.item;
    // Checked on the console's own grid, as the read has returned here.
    EXPECT_FALSE(t.con.grid().cursor_shown) << "case " << c.item;
    EXPECT_EQ(t.con.row(), c.want_row) << "case " << c.item;
    EXPECT_EQ(t.con.col(), 1) << "case " << c.item;
  }
  // An accepted empty entry therefore counts as the number 0.
  EXPECT_EQ(ParseNumber(""), 0);
}

// The bet prompt on row 22 over a screen whose row 25 must never move.
struct BetEntryAtRow22 : BetEntry {
  BetEntryAtRow22() {
    con.Locate(25, 1);
    con.PrintText(Text(kCols, 'Z'));
    // Printing row 25 moved the cursor, so the prompt position set by BetEntry has to be restored.
    con.Locate(kPromptRow, kPromptCol);
  }
};

// The screen scrolls once above row 25: the refused entry moves from row 22 to 21, with the
// message on row 23. The second prompt starts in column 1, not 3, so its 17 characters put the
// cursor in column 18.
TEST(EntryLine, CommaGivesRedoFromStartOnRow24WithTheScroll) {
  BetEntryAtRow22 t;
  Type(t.host, {"1,000", kEnter});
  EXPECT_THROW(t.con.ReadEntryLine(kPrompt), KeysExhausted);  // stops at the second prompt
  const Grid& shown = t.host.shown();
  EXPECT_EQ(TrimRight(RowText(shown, 21)), "  " + kPrompt + "1,000");
  EXPECT_EQ(TrimRight(RowText(shown, 23)), "Redo from start");
  EXPECT_EQ(CellsText(shown, 24, 1, 18), kPrompt + " ");
  EXPECT_EQ(shown.cursor_row, 24);
  EXPECT_EQ(shown.cursor_col, 18);
  EXPECT_EQ(RowText(shown, 25), Text(kCols, 'Z'));
}

TEST(EntryLine, QuotedCommaIsAcceptedAfterTheRedo) {
  BetEntryAtRow22 t;
  const Text item = t.Enter({"1,000", kEnter, "\"1,000\""});
  EXPECT_EQ(item, "1,000");
  // The quotes let the comma through, but ParseNumber gives only the 1 before it.
  EXPECT_EQ(ParseNumber(item), 1);
  const Grid& grid = t.con.grid();
  // The second Enter scrolls once more, taking the refused entry from row 21 to 20 and the message
  // from 23 to 22, and leaves row 24 blank for the cursor.
  EXPECT_EQ(TrimRight(RowText(grid, 20)), "  " + kPrompt + "1,000");
  EXPECT_EQ(TrimRight(RowText(grid, 22)), "Redo from start");
  EXPECT_EQ(TrimRight(RowText(grid, 23)), kPrompt + "\"1,000\"");
  EXPECT_EQ(TrimRight(RowText(grid, 24)), "");
  EXPECT_EQ(t.con.row(), 24);
  EXPECT_EQ(t.con.col(), 1);
  EXPECT_EQ(RowText(grid, 25), Text(kCols, 'Z'));
}

TEST(EntryLine, TheEntryHoldsAtMost255Characters) {
  BetEntry t;
  const Text full(255, '7');
  // At the limit, "8" and Right would both lengthen the entry and are refused; Home and "1" only
  // replace the first character.
  const Text item = t.Enter({full, "8", kRight, kHome, "1"});
  EXPECT_EQ(item, "1" + full.substr(1)) << "overwriting stays possible at the limit";
  EXPECT_EQ(Beeps(t.host), 2) << "the 256th character and Right at the end";
  int sevens = 0;
  // Counts over the whole grid because the entry covers four rows: 61 + 80 + 80 + 34 = 255.
  // Starting on row 22 it would reach row 25, so it scrolls and that row stays blank.
  for (const Cell& cell : t.con.grid().cells) sevens += cell.code == '7';
  EXPECT_EQ(sevens, 254) << "the long entry wraps onto the rows below, scrolling";
  EXPECT_EQ(RowText(t.con.grid(), 25), Text(kCols, ' '));
}

TEST(EntryLine, BeepIsAQuarterSecondAt800Hz) {
  BetEntry t;
  // Up has no use in the entry line, so it gives exactly one beep.
  t.Enter({kUp});
  ASSERT_EQ(t.host.tones().size(), 1u);
  EXPECT_EQ(t.host.tones()[0].hz, 800);
  EXPECT_DOUBLE_EQ(t.host.tones()[0].seconds, 0.25);
}

TEST(EntryLine, CtrlCPrintsBreakAfterTheEntryAndEnds) {
  BetEntry t;
  Type(t.host, {"12", "\x03"});
  // Stays -1 if the read returns without throwing ProgramEnd, so the check below fails in that
  // case too.
  int status = -1;
  try {
    t.con.ReadEntryLine(kPrompt);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  EXPECT_EQ(status, kExitBreak);
  // The break text follows the entry on the same row: two digits and seven characters make the
  // nine cells read.
  EXPECT_EQ(CellsText(t.host.shown(), kPromptRow, kEntryCol, 9), "12*Break*");
  EXPECT_FALSE(t.host.shown().cursor_shown);
}

}  // namespace
}  // namespace quintaro
