// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal front end end to end: the test program on the real front end in a pseudo-terminal
// whose output libvterm renders, checked cell by cell.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "modes_restored.h"
#include "pty_screen.h"
#include "stalled_reader.h"
#include "terminating_signals.h"

namespace quintaro {
namespace {

// Runs the demo in a pseudo-terminal, sends it keys, resizes and signals, and checks the rendered
// cells, the raw bytes and the exit status. The demo draws in its own time, so a test first waits
// for the title and the key counter, and after a key for the counter to move. Where the demo ends,
// its exit is awaited before the terminal's modes are compared. The command-line tests start the
// same program without a terminal and read its two output streams apart.
const std::string kDemo = TERM_DEMO_PATH;
constexpr char kTitle[] = "QUINTARO TERMINAL TEST";

// Starts the argument list with the program alone, so that a test can append its options, and
// takes the variables a test wants to set, such as TERM or LANG.
PtyScreen::Options DemoOptions(std::vector<std::pair<std::string, std::string>> env = {}) {
  PtyScreen::Options options;
  options.argv = {kDemo};
  options.env = std::move(env);
  return options;
}

// Waits until the demo has drawn its picture and is waiting for a key.
void WaitReady(PtyScreen& pty, int top = 0) {
  // `top` is the screen row where the grid begins, and the counter stands twelve rows below it. A
  // failed ASSERT leaves only this helper; the test that called it goes on with its next line.
  ASSERT_TRUE(pty.WaitForText(top, kTitle)) << "no title; row: " << pty.RowText(top);
  ASSERT_TRUE(pty.WaitForText(top + 12, "KEYS 0")) << pty.RowText(top + 12);
}

// Sends a key and waits until the demo has counted it.
void Press(PtyScreen& pty, const std::string& bytes, int count, int top = 0) {
  // `count` is the total since the demo started, not the keys sent by this call. Waiting for it
  // keeps the next key from being sent before this one was taken.
  pty.Send(bytes);
  ASSERT_TRUE(pty.WaitForText(top + 12, "KEYS " + std::to_string(count)))
      << "key " << count << " not taken; row: " << pty.RowText(top + 12);
}

TEST(TerminalEndToEnd, GlyphsAndColoursIn256Colours) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  EXPECT_TRUE(pty.alt_screen());
  EXPECT_FALSE(pty.cursor_visible());
  EXPECT_EQ(pty.RowText(2), " ╔══════════╗      ┌──┐");
  EXPECT_EQ(pty.RowText(3), " ║          ║      │♥♦│      ♥♦♣♠      ░░▓▓");
  EXPECT_EQ(pty.RowText(4), " ╚══════════╝      └──┘");
  struct Case {
    int row, col;
    char32_t ch;
    int fg, bg;
  } cases[] = {
      {0, 0, U'Q', 231, 19},    // bright white on blue
      {2, 1, U'╔', 227, 19},    // yellow on blue
      {3, 29, U'♥', 124, 248},  // red on white
      {3, 31, U'♣', 16, 248},   // black on white
      {3, 39, U'░', 248, 16},   // white on black
      {9, 1, U'B', 231, 124},   // blinking bright white on red, shown phase or not
  };
  // Row 9 may be in its blank phase when it is read, so its letter is left out here; its colours
  // hold in both phases.
  for (const Case& c : cases) {
    const ScreenCell cell = pty.Cell(c.row, c.col);
    if (c.row != 9) {
      EXPECT_EQ(cell.ch, c.ch) << "case " << c.row << "," << c.col;
    }
    EXPECT_EQ(cell.fg, c.fg) << "case " << c.row << "," << c.col;
    EXPECT_EQ(cell.bg, c.bg) << "case " << c.row << "," << c.col;
    // At this depth brightness is part of the index, 231 against 248 for white, so bold must stay
    // off.
    EXPECT_FALSE(cell.bold) << "case " << c.row << "," << c.col;
  }
  // The fixed colour of the cube and grey ramp nearest each VGA colour, worked out by hand.
  constexpr int kNearest256[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                   240, 63, 83, 87, 203, 207, 227, 231};
  // Row 6 shows one cell for each foreground from column 1 on: colour 9 is in column 10 and must
  // be 63.
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(pty.Cell(6, 1 + colour).fg, kNearest256[colour]) << "case foreground " << colour;
  }
  for (int colour = 0; colour < 8; ++colour) {
    EXPECT_EQ(pty.Cell(7, 1 + colour).bg, kNearest256[colour]) << "case background " << colour;
  }
  // Around the grid the terminal keeps its own colours: row 25 is part of the grid here.
  EXPECT_EQ(pty.Cell(24, 0).bg, 16);
}

TEST(TerminalEndToEnd, EightColoursUseBoldForBright) {
  // With TERM=xterm the bright colours share an index with the dark ones and only bold tells them
  // apart: colours 6 and 14 are both 3, the second with bold.
  PtyScreen pty(DemoOptions({{"TERM", "xterm"}}));
  WaitReady(pty);
  struct Case {
    int colour, fg;
    bool bold;
  } cases[] = {{1, 4, false}, {4, 1, false}, {6, 3, false},
               {9, 4, true},  {14, 3, true}, {15, 7, true}};
  for (const Case& c : cases) {
    const ScreenCell cell = pty.Cell(6, 1 + c.colour);
    EXPECT_EQ(cell.fg, c.fg) << "case " << c.colour;
    EXPECT_EQ(cell.bold, c.bold) << "case " << c.colour;
  }
  // The game's cyan is 3 and the terminal's is 6, so the background goes through the same
  // reordering as the text.
  EXPECT_EQ(pty.Cell(7, 1 + 3).bg, 6) << "cyan background";
}

TEST(TerminalEndToEnd, AsciiStandInsOutsideUtf8) {
  PtyScreen pty(DemoOptions({{"LANG", "C"}}));
  WaitReady(pty);
  EXPECT_EQ(pty.RowText(2), " +==========+      +--+");
  EXPECT_EQ(pty.RowText(3), " |          |      |HD|      HDCS      ::##");
}

TEST(TerminalEndToEnd, BlinkingCellsToggleAndOthersStay) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  // The first wait may be met at once, but the other three each need a change of phase, so a cell
  // that blanks once and stays so fails.
  for (char32_t want : {U'B', U' ', U'B', U' '}) {
    EXPECT_TRUE(pty.WaitUntil([&] { return pty.Cell(9, 1).ch == want; }, 5))
        << "blink never showed '" << static_cast<char>(want) << "'";
    EXPECT_EQ(pty.Cell(9, 1).bg, 124) << "the background does not blink";
    // Column 7 is on the same row as the blinking text, so a blink applied to the whole row would
    // be caught here.
    EXPECT_EQ(pty.Cell(9, 7).ch, U'S') << "a steady cell must not blink";
  }
}

TEST(TerminalEndToEnd, CursorOnlyWhileTheEntryWaits) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  EXPECT_FALSE(pty.cursor_visible());
  pty.Send("e");
  ASSERT_TRUE(pty.WaitForText(21, "NOW & ENTER: $"));
  // The cursor is waited for separately, because the sequence that shows it may be read later than
  // the prompt's text.
  EXPECT_TRUE(pty.WaitUntil([&] { return pty.cursor_visible(); }));
  EXPECT_EQ(pty.cursor_row(), 21);
  EXPECT_EQ(pty.cursor_col(), 19);
  pty.Send("12");
  // Two digits move the cursor from column 19 to 21, so it follows the typing.
  EXPECT_TRUE(pty.WaitUntil([&] { return pty.cursor_col() == 21; })) << pty.cursor_col();
  pty.Send("\r");
  ASSERT_TRUE(pty.WaitForText(14, "ENTRY [12]"));
  EXPECT_TRUE(pty.WaitUntil([&] { return !pty.cursor_visible(); }));
}

TEST(TerminalEndToEnd, KeysReachTheGameDecoded) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  // Keys without a character are shown as 00 and a scan code, as a PC BIOS reports them: up is 00
  // 48. The others are a single code: é comes as two UTF-8 bytes and becomes 82, its place in code
  // page 437, and the 7F of the Backspace key becomes 08.
  struct Case {
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"\x1b[A", "KEY 00 48"},
      {"\x1bOB", "KEY 00 50"},
      {"\x1b[3~", "KEY 00 53"},
      {"\x1b[1;5D", "KEY 00 73"},
      {"\x1b[1;5C", "KEY 00 74"},
      {"\x1b[1;5F", "KEY 00 75"},
      {"\x1b[H", "KEY 00 47"},
      {"\x1b[2~", "KEY 00 52"},
      {"\x1bOP", "KEY 00 3B"},
      {"\x1b[21~", "KEY 00 44"},
      {"\xc3\xa9", "KEY 82"},
      {"\x7f", "KEY 08"},
      {"\r", "KEY 0D"},
      {"\x15", "KEY 15"},
      {"\x1b", "KEY 1B"},
      {"\x1b[99~\xff"
       "z",
       "KEY 7A"},  // unknown input is ignored
  };
  int count = 0;
  for (const Case& c : cases) {
    // Each case counts as one key, even the last, where an unknown sequence and an invalid byte
    // come before the z. The wait also keeps the lone Esc apart from the next case's bytes, with
    // which it could be read as one sequence.
    Press(pty, c.bytes, ++count);
    EXPECT_TRUE(pty.WaitForText(13, c.shown)) << "case " << c.shown << ": " << pty.RowText(13);
  }
}

TEST(TerminalEndToEnd, F12TogglesTheSoundAndNeverReachesTheGame) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  EXPECT_EQ(pty.RowText(11), " SOUND ON");
  pty.Send("\x1b[24~");
  // F12 leaves the counter alone, so there is nothing to wait for after it. An ordinary key
  // follows instead: once it is counted, F12 has been handled, and a count of 1 shows that F12 was
  // not passed on.
  Press(pty, "x", 1);
  EXPECT_EQ(pty.RowText(11), " SOUND OFF");
  EXPECT_TRUE(pty.WaitForText(13, "KEY 78"));
  pty.Send("\x1b[24~");
  Press(pty, "y", 2);
  EXPECT_EQ(pty.RowText(11), " SOUND ON");
}

TEST(TerminalEndToEnd, MuteOptionStartsSilent) {
  PtyScreen::Options options = DemoOptions();
  options.argv.push_back("--mute");
  PtyScreen pty(options);
  WaitReady(pty);
  EXPECT_EQ(pty.RowText(11), " SOUND OFF");
}

TEST(TerminalEndToEnd, ResizeCentresTheGridAndTooSmallWaits) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  // The size is given as rows, then columns. The grid of 25 by 80 is centred in it: (30 - 25) / 2
  // puts the title in row 2 and (100 - 80) / 2 puts it in column 10.
  pty.Resize(30, 100);
  ASSERT_TRUE(pty.WaitForText(2, kTitle)) << pty.RowText(2);
  EXPECT_EQ(pty.RowText(2).find(kTitle), 10u);
  EXPECT_EQ(pty.Cell(2, 9).bg, -1) << "the margin keeps the terminal's colours";

  // The message gives the columns first, so 20 rows by 60 columns reads as 60 x 20.
  pty.Resize(20, 60);
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("has 60 x 20"); })) << pty.RowText(9);
  EXPECT_TRUE(pty.Contains("needs 80 x 24"));
  EXPECT_FALSE(pty.Contains(kTitle));
  pty.Send("k");  // held until the game can be seen again
  // The check that follows is for something that must not happen, so the demo first gets time in
  // which it could wrongly take the key.
  pty.Drain(0.2);
  EXPECT_FALSE(pty.Contains("KEYS 1"));

  // With 24 rows the grid starts at row 0 again, and the held k now arrives, shown by its code 6B.
  pty.Resize(24, 80);
  ASSERT_TRUE(pty.WaitForText(0, kTitle)) << pty.RowText(0);
  EXPECT_TRUE(pty.WaitForText(13, "KEY 6B"));
  EXPECT_EQ(pty.RowText(3), " ║          ║      │♥♦│      ♥♦♣♠      ░░▓▓");
}

TEST(TerminalEndToEnd, CtrlCBreaksAndRestoresTheTerminal) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  pty.Send("\x03");
  // 130 is 128 plus 2, the number of SIGINT: the status a shell reports for a program ended by
  // Ctrl-C.
  EXPECT_EQ(pty.WaitExit(), 130);
  ExpectModesRestored(pty);
  // The text has to be written after the switch back to the main screen; on the alternate screen
  // it would vanish with it.
  EXPECT_TRUE(pty.Contains("*Break*")) << "the break must show on the restored screen";
}

TEST(TerminalEndToEnd, CtrlCWhileTooSmallReleasesTheHoldAndBreaks) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  pty.Resize(20, 60);
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.Contains("has 60 x 20"); })) << pty.RowText(9);
  // Both bytes go in one write, so the k is ahead of Ctrl-C in the input. The hold keeps the k
  // back, yet Ctrl-C must still get past it.
  pty.Send("k\x03");
  EXPECT_EQ(pty.WaitExit(), 130);
  ExpectModesRestored(pty);
  EXPECT_TRUE(pty.Contains("*Break*"));
  EXPECT_FALSE(pty.Contains("KEYS 1")) << "the key before Ctrl-C is never taken";
}

TEST(TerminalEndToEnd, CtrlCDuringTheEntryLine) {
  PtyScreen pty(DemoOptions());
  WaitReady(pty);
  pty.Send("e");
  ASSERT_TRUE(pty.WaitForText(21, "NOW & ENTER: $"));
  // Enter is not pressed, so the digits are still being edited: Ctrl-C has to end the game from
  // within the entry.
  pty.Send("25\x03");
  EXPECT_EQ(pty.WaitExit(), 130);
  ExpectModesRestored(pty);
  EXPECT_TRUE(pty.Contains("*Break*"));
}

TEST(TerminalEndToEnd, EveryEndingGivesTheTerminalBack) {
  // A status above 128 stands for a signal, so the crash has to come out as 134, SIGABRT being 6
  // on Linux. Each case needs a demo of its own, since each ends it.
  struct Case {
    const char* name;
    std::string key;
    int status;
  } cases[] = {
      {"the game's own end", "q", 0},
      {"a crash", "a", 128 + SIGABRT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtyScreen pty(DemoOptions());
    WaitReady(pty);
    pty.Send(c.key);
    EXPECT_EQ(pty.WaitExit(), c.status);
    ExpectModesRestored(pty);
  }
}

// Every signal that would end the game gives the terminal back first, then ends it as itself.
TEST(TerminalEndToEnd, EveryTerminatingSignalGivesTheTerminalBack) {
  // The callback tells when a demo is ready for its signal. It repeats the two waits of WaitReady
  // as a bool, because a function that uses ASSERT must return void.
  ExpectEveryTerminatingSignalGivesTheTerminalBack(DemoOptions(), [](PtyScreen& pty) {
    return pty.WaitForText(0, kTitle) && pty.WaitForText(12, "KEYS 0");
  });
}

// The terminal stops reading (a stuck terminal, a suspended ssh): the game's writes wait
// unseen, and an ending still ends it, with the modes given back; the screen's own restore is
// what the terminal reads last once it reads again.
TEST(TerminalEndToEnd, EndingsWhileTheTerminalReadsNothing) {
  for (const StalledEnding& ending : kStalledEndings) {
    SCOPED_TRACE(ending.name);
    PtyScreen pty(DemoOptions());
    WaitReady(pty);
    // Every resize redraws the whole screen: far more than the terminal's buffers hold.
    for (int i = 0; i < 100; ++i) {
      // The size alternates between 25 by 80 and 26 by 81, so each call is a real change. The
      // short sleep matters because pending SIGWINCHs merge into one: without it, many resizes
      // could lead to few redraws.
      pty.Resize(25 + i % 2, 80 + i % 2);
      usleep(5000);
    }
    // Gives the demo time to write until the buffer is full. No wait on the screen's content
    // belongs here, since that would read the output that has to stay unread.
    usleep(300000);
    ExpectEndingBehindUnreadOutput(pty, ending, LeftScreen::kMainScreen);
  }
}

// Where a suspend stands when a wait for it fails: the job's state, whether the terminal makes
// Ctrl-Z a signal and how SIGTSTP stands at the game, and every byte the terminal received since
// `since`, so that a slow machine is told from a fault.
std::string SuspendReport(const PtyScreen& pty, std::size_t since) {
  const termios modes = pty.Modes();
  // The terminal turns Ctrl-Z into SIGTSTP only when ISIG is on and the suspend character is 0x1a;
  // otherwise the byte reaches the program as input.
  const bool makes_signal = (modes.c_lflag & ISIG) != 0 && modes.c_cc[VSUSP] == 0x1a;
  std::string report = std::string("job state ") + pty.job_state() +
                       "; Ctrl-Z makes a signal: " + (makes_signal ? "yes" : "no") +
                       "; SIGTSTP at the game:";
  std::ifstream status("/proc/" + std::to_string(pty.job_pid()) + "/status");
  // The masks in the status file are hexadecimal, with signal n at bit n - 1. Where SIGTSTP is 20
  // the bit is 0x80000, so a SigIgn line of 0000000000080000 adds " SigIgn" to the report.
  const unsigned long long bit = 1ULL << (SIGTSTP - 1);
  bool any = false;
  for (std::string line; std::getline(status, line);) {
    // In order: pending for the thread, pending for the process, blocked, ignored and caught. A
    // field is named in the report only if SIGTSTP's bit is set in it.
    for (const char* field : {"SigPnd", "ShdPnd", "SigBlk", "SigIgn", "SigCgt"}) {
      if (!line.starts_with(std::string(field) + ":")) continue;
      any = true;
      if (std::stoull(line.substr(line.find(':') + 1), nullptr, 16) & bit)
        report += std::string(" ") + field;
    }
  }
  // When the process no longer exists the file does not open, the loop reads no line and `any`
  // stays false. This keeps a vanished game apart from one whose masks are all clear of the
  // signal.
  if (!any) report += " the game is gone";
  report += "\nthe terminal received since Ctrl-Z:\n";
  for (const char byte : pty.output().substr(since)) {
    const auto c = static_cast<unsigned char>(byte);
    // The backslash is escaped along with the unprintable bytes, so that a \x1b in the report can
    // only mean an Esc and not four characters the game wrote.
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      report += static_cast<char>(c);
    } else {
      // Five bytes hold the backslash, the x, two digits and the final null. `c` is unsigned, so
      // its value never needs more than two digits.
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      report += code;
    }
  }
  return report;
}

// Each wait asserts: once one has failed, the rest would only wait out their time.
TEST(TerminalEndToEnd, CtrlZSuspendsAndContinuingRedraws) {
  PtyScreen::Options options = DemoOptions();
  options.job_control = true;
  PtyScreen pty(options);
  WaitReady(pty);
  // Marks where the output stood before Ctrl-Z, so that a failure report leaves out the start-up.
  const std::size_t suspended_at = pty.output().size();
  pty.Send("\x1a");
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.job_state() == 'T'; }))
      << SuspendReport(pty, suspended_at);
  // The job can already be stopped while its last bytes are still unread, so the return to the
  // main screen needs a wait of its own.
  ASSERT_TRUE(pty.WaitUntil([&] { return !pty.alt_screen(); })) << SuspendReport(pty, suspended_at);
  const termios stopped = pty.Modes();
  // Canonical mode is the line editing a shell's user expects; here it must be on again while the
  // job is stopped.
  EXPECT_NE(stopped.c_lflag & ICANON, 0u) << "the shell must get its modes back";
  EXPECT_EQ(stopped.c_cc[VINTR], pty.initial_modes().c_cc[VINTR]);

  const std::size_t before = pty.output().size();
  kill(pty.job_pid(), SIGCONT);  // what fg does once the job has the terminal
  ASSERT_TRUE(pty.WaitUntil([&] { return pty.alt_screen() && pty.Contains(kTitle); }))
      << SuspendReport(pty, suspended_at);
  // The search starts at `before`, because the start-up may have written the same sequence, and
  // finding that one would prove nothing about the redraw.
  ASSERT_TRUE(pty.WaitUntil([&] {
    return pty.output().find("\x1b[?1h", before) != std::string::npos;
  })) << "the keypad's application mode is not back on\n"
      << SuspendReport(pty, suspended_at);
  // With the interrupt character disabled the terminal raises no SIGINT, and Ctrl-C arrives as the
  // byte 03. Continuing has to set this again, as the stop gave the shell its own value back.
  EXPECT_EQ(pty.Modes().c_cc[VINTR], _POSIX_VDISABLE) << "Ctrl-C must stay a key";
  Press(pty, "k", 1);
  pty.Send("q");
  EXPECT_EQ(pty.WaitExit(), 0);
  ExpectModesRestored(pty);
}

TEST(TerminalEndToEnd, SynchronizedOutputOnlyWhereTheTerminalHasIt) {
  for (bool claim : {false, true}) {
    PtyScreen::Options options = DemoOptions();
    options.claim_sync_output = claim;
    PtyScreen pty(options);
    WaitReady(pty);
    // Only what is written after this point counts, so the sequence looked for belongs to the
    // redraw caused by the key.
    const std::size_t before = pty.output().size();
    Press(pty, "p", 1);
    ASSERT_TRUE(pty.WaitForText(16, "PANEL LINE 1 #1"));
    const std::string frame = pty.output().substr(before);
    const std::size_t begin = frame.find("\x1b[?2026h");
    // Mode 2026 is the synchronized update: h opens it and l closes it. Comparing with `claim`
    // checks both ways: the opening must be there when the terminal has the mode and must be
    // absent when it has not.
    EXPECT_EQ(begin != std::string::npos, claim) << "case claim=" << claim;
    if (claim) {
      EXPECT_TRUE(pty.WaitUntil([&] {
        // `frame` is a copy and may end before the closing sequence has come, so the live output
        // is searched, from the opening on.
        return pty.output().find("\x1b[?2026l", before + begin) != std::string::npos;
      })) << "a synchronized frame must be closed";
    }
  }
}

// A terminal description of the test's own, compiled by tic into `folder` as `name`.
void CompileTerminfo(const std::string& folder, const std::string& name, const std::string& caps) {
  const std::string source = folder + "/" + name + ".ti";
  FILE* file = std::fopen(source.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // `caps` must end with a comma, because terminfo closes each field with one. The name before the
  // bar is what TERM is later set to.
  std::fprintf(file, "%s|the tests' terminal,\n\t%s\n", name.c_str(), caps.c_str());
  // Closing writes out the buffered text; tic, a separate process, could otherwise find the file
  // empty.
  std::fclose(file);
  const std::string command = "tic -x -o '" + folder + "' '" + source + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// TERM=dumb plays in words instead (words_e2e_test.cpp); where the full screen cannot play, the
// refusal says so in one line and names the words.
TEST(TerminalEndToEnd, RefusesWhatCannotShowTheScreenAndNamesTheWords) {
  char folder[] = "/tmp/quintaro-terminfo-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // Describes eight colours and how to clear the screen but has no `cup`, the capability that
  // moves the cursor. It therefore passes the demand for colours and fails the one for placing the
  // cursor.
  CompileTerminfo(folder, "colours-unplaced",
                  "colors#8, pairs#64, cols#80, lines#24, setaf=\\E[3%p1%dm, "
                  "setab=\\E[4%p1%dm, op=\\E[39;49m, clear=\\E[H\\E[2J,");
  struct Case {
    const char* term;
    // Compared as a part of the message, so the third text can stop after the terminal's name.
    const char* refusal;
  } cases[] = {
      {"vt100", "needs a terminal with colours (TERM=vt100 has none)"},
      {"xterm-mono", "needs a terminal with colours (TERM=xterm-mono has none)"},
      {"colours-unplaced", "needs a terminal that can place the cursor (TERM=colours-unplaced"},
  };
  for (const Case& c : cases) {
    PtyScreen pty(DemoOptions({{"TERM", c.term}, {"TERMINFO", folder}}));
    EXPECT_EQ(pty.WaitExit(), 1) << "case " << c.term;
    const std::string& said = pty.output();
    EXPECT_NE(said.find(std::string("quintaro: the game ") + c.refusal), std::string::npos)
        << "case " << c.term << ": " << said;
    EXPECT_NE(said.find("quintaro --words plays"), std::string::npos) << "case " << c.term;
    // One newline and no Esc mean that the refusal came before anything was drawn or any mode
    // switched by a sequence.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "case " << c.term << ": " << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << "case " << c.term;
    ExpectModesRestored(pty);
  }
  std::filesystem::remove_all(folder);
}

TEST(TerminalEndToEnd, RefusesWhenStdinOrStdoutIsNotTheTerminal) {
  struct Case {
    bool stdin_null, stdout_null;
  } cases[] = {{true, false}, {false, true}};
  // One stream is taken away at a time, so a check of only stdin or only stdout would fail one of
  // the cases. The message is still read from the terminal in both.
  for (const Case& c : cases) {
    PtyScreen::Options options = DemoOptions();
    options.stdin_from_null = c.stdin_null;
    options.stdout_to_null = c.stdout_null;
    PtyScreen pty(options);
    EXPECT_EQ(pty.WaitExit(), 1) << "case stdin " << c.stdin_null;
    EXPECT_NE(pty.output().find("needs an interactive terminal"), std::string::npos)
        << "case stdin " << c.stdin_null << ": " << pty.output();
    EXPECT_EQ(pty.output().find('\x1b'), std::string::npos) << "case stdin " << c.stdin_null;
    ExpectModesRestored(pty);
  }
  const PlainRun run = RunWithoutTerminal({kDemo});
  EXPECT_EQ(run.status, 1);
  // A refusal must leave stdout empty, so that a pipe or a file behind it gets none of the
  // message.
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("needs an interactive terminal"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(TerminalEndToEnd, AWindowThatCannotOpenSaysSoInOneLineOfItsOwn) {
  const PlainRun run = RunWithoutTerminal(
      {kDemo, "--window"}, "",
      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}, {"SDL_VIDEODRIVER", ""}});
  EXPECT_EQ(run.status, 1);
  // The whole of stderr is compared, so a further line from a library underneath would fail the
  // test too.
  EXPECT_EQ(run.err, "quintaro: cannot open a window: no display to show it on\n");
  EXPECT_EQ(run.out, "");
}

TEST(TerminalEndToEnd, CommandLineStatuses) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
    // Writing to /dev/full fails with "No space left on device". Buffered output may meet that
    // error only when it is flushed, so the program has to check the flush before it can report
    // success.
    std::string stdout_to = "";  // "-": closed
  } cases[] = {
      {{"--help"}, 0, "Usage: quintaro", ""},
      {{"--version"}, 0, "quintaro 1.0.0", ""},
      {{"--bogus"},
       2,
       "",
       "quintaro: unknown option '--bogus' (quintaro --help shows the usage)\n"},
      {{"play"}, 2, "", "unexpected argument 'play'"},
      {{"--mute", "-x"}, 2, "", "unknown option '-x'"},
      {{"--font", "vga.psf"}, 2, "", "option '--font' is for the window: give it with '--window'"},
      {{"--mute", "--font=vga.psf"}, 2, "", "option '--font' is for the window"},
      {{"--window", "--font"}, 2, "", "option '--font' needs a font file"},
      {{"--window", "--words"}, 2, "", "options '--window' and '--words' exclude each other"},
      {{"--words", "--mute", "--window"}, 2, "", "options '--window' and '--words'"},
      {{"--words=loud"}, 2, "", "option '--words' takes 'full' or 'brief', not 'loud'"},
      {{"--words="}, 2, "", "option '--words' takes 'full' or 'brief', not ''"},
      {{"--font=", "--window"}, 2, "", "option '--font' needs a font file"},
      {{"--help"},
       1,
       "",
       "quintaro: cannot write the help: No space left on device\n",
       "/dev/full"},
      {{"--version"},
       1,
       "",
       "quintaro: cannot write the version: No space left on device\n",
       "/dev/full"},
      {{"--help"}, 1, "", "quintaro: cannot write the help: Bad file descriptor\n", "-"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {kDemo};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const PlainRun run = RunWithoutTerminal(argv, c.stdout_to);
    // The cases with status 1 give the whole message and are compared exactly; the usage errors
    // may give only a part of it.
    if (c.status == 1) {
      EXPECT_EQ(run.err, c.err) << "case " << c.args[0] << " to " << c.stdout_to;
    }
    if (c.status == 2) {  // one line, pointing to the usage rather than printing it
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_TRUE(run.err.ends_with(" (quintaro --help shows the usage)\n")) << run.err;
    }
    EXPECT_EQ(run.status, c.status) << "case " << c.args[0];
    EXPECT_NE(run.out.find(c.out), std::string::npos) << "case " << c.args[0] << ": " << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << "case " << c.args[0] << ": " << run.err;
    // Finding an empty string succeeds in any text, so the two searches above prove nothing where
    // nothing is expected. These checks demand that the stream is really empty.
    if (*c.out == '\0') {
      EXPECT_EQ(run.out, "") << "case " << c.args[0];
    }
    if (*c.err == '\0') {
      EXPECT_EQ(run.err, "") << "case " << c.args[0];
    }
  }
}

// The texts as the GNU coding standards lay them out: every option's description in one column,
// the help ending with where to report bugs, the version followed by the copyright, the licence
// and the absence of warranty.
TEST(TerminalEndToEnd, HelpAndVersionTextsFollowTheGnuLayout) {
  const auto lines_of = [](const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
      // A last line without a newline is kept: `end` is then npos and substr takes the rest. A
      // newline at the very end adds no empty line, so "a\nb\n" gives a and b.
      const std::size_t end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
  };
  const PlainRun help = RunWithoutTerminal({kDemo, "--help"});
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> lines = lines_of(help.out);
  std::size_t column = 0;
  int options = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 79u) << line;
    if (line.starts_with("  -")) {  // an option: its name, then its description
      const std::size_t name_end = line.find(' ', 2);
      const std::string_view name = std::string_view(line).substr(2, name_end - 2);
      // Finds the column where the description starts. In "  --mute   Text" the name ends at 8 and
      // the text starts at 11. --font is followed by its argument as a separate word, so the
      // search for the gap starts after that word.
      const std::size_t gap =
          line.find_first_not_of(' ', name == "--font" ? line.find(' ', name_end + 1) : name_end);
      // The first option sets the column that the later ones have to match.
      if (column == 0) column = gap;
      EXPECT_EQ(gap, column) << "the description out of line: " << line;
      ++options;
    } else if (options > 0 && line.starts_with("   ")) {  // a description's later line
      // Three leading spaces tell a continuation from an option line, which has two before its
      // dash. Lines ahead of the first option are not held to the column.
      EXPECT_EQ(line.find_first_not_of(' '), column) << "a continuation out of line: " << line;
    }
  }
  EXPECT_EQ(options, 6) << help.out;
  // Guards the indices below: with fewer than four lines the unsigned subtraction would wrap to a
  // huge index.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "");
  EXPECT_TRUE(lines[lines.size() - 3].find("key probe") != std::string::npos) << help.out;
  EXPECT_EQ(lines.back(), "Report bugs to <maintainers@quintaro.org>.");

  const PlainRun version = RunWithoutTerminal({kDemo, "--version"});
  ASSERT_EQ(version.status, 0);
  // Comparing the whole list fixes the order of the lines as well, and fails on a missing or an
  // extra one.
  EXPECT_EQ(lines_of(version.out),
            (std::vector<std::string>{
                "quintaro 1.0.0",
                "Copyright (c) 2026 The Quintaro developers.",
                "License: MIT <https://spdx.org/licenses/MIT.html>.",
                "This is free software: you are free to change and redistribute it.",
                "There is NO WARRANTY, to the extent permitted by law.",
            }));
}

}  // namespace
}  // namespace quintaro
