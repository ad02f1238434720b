// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A program run in a pseudo-terminal whose output is rendered by libvterm, for the end-to-end
// tests and the benchmarks of the terminal front end.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace quintaro {

struct ScreenCell {
  char32_t ch = U' ';
  int fg = -1;  // colour index, -1 for the terminal's default
  int bg = -1;
  bool bold = false;
  bool blink = false;
};

class PtyScreen {
 public:
  struct Options {
    std::vector<std::string> argv;  // argv[0] is the program's path
    // On top of TERM, LANG and SDL_AUDIODRIVER; an empty value removes the variable.
    std::vector<std::pair<std::string, std::string>> env;
    int rows = 25;
    int cols = 80;
    // Answers the front end's question about synchronized output (libvterm does not know it).
    bool claim_sync_output = false;
    bool stdin_from_null = false;  // the program's stdin, or its stdout, is not the terminal
    bool stdout_to_null = false;
    // Runs the program as a job of a small shell, in its own process group, so that Ctrl-Z
    // stops it as it would under a real shell.
    bool job_control = false;
    // Input modes set on top of the shell's cooked ones before the program starts, as `stty`
    // would set them (IGNCR: a terminal that drops every carriage return typed).
    tcflag_t input_modes = 0;
    // Starts the program with every signal blocked, as a parent that blocks them leaves it.
    bool signals_blocked = false;
  };

  explicit PtyScreen(const Options& options);
  ~PtyScreen();
  PtyScreen(const PtyScreen&) = delete;
  PtyScreen& operator=(const PtyScreen&) = delete;

  void Send(const std::string& bytes);
  // Writes to the terminal as a program on it would (the shell after the program has ended).
  void WriteAsProgram(const std::string& bytes);
  // Sends a long text as fast as the program takes it in, reading its output meanwhile so that
  // neither side blocks the other; false if it was not all taken within `timeout` seconds.
  bool Paste(const std::string& bytes, double timeout = 20);
  void Resize(int rows, int cols);

  // Reads output until `done` holds or `timeout` seconds pass; returns whether it held.
  bool WaitUntil(const std::function<bool()>& done, double timeout = 10);
  bool WaitForText(int row, const std::string& text, double timeout = 10);
  // Reads whatever output comes within `seconds`.
  void Drain(double seconds);
  // Reads output until the program, having written more than `written` bytes, waits for a key
  // (see WaitsForKey) and all it wrote has been read; false if that does not happen within
  // `timeout` seconds. For a program that writes no carriage return of its own (words mode).
  bool WaitForKeyWait(std::size_t written, double timeout = 20);
  // Reads output until none has come for `quiet` seconds; false if that never happens.
  bool WaitQuiet(double quiet, double timeout = 10);
  // Waits for the program to end; its exit status, or 128 + the signal that ended it, or -1.
  int WaitExit(double timeout = 10);
  // Whether the program ends within `timeout` seconds while none of its output is read (a
  // terminal whose reader has stopped); WaitExit then gives its status.
  bool EndsUnread(double timeout);
  // Bytes of output written and not yet read, as far as the kernel tells.
  int Unread() const;

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  ScreenCell Cell(int row, int col) const;  // 0-based
  std::string RowText(int row) const;       // UTF-8, trailing blanks removed
  bool Contains(const std::string& text) const;
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  bool alt_screen() const { return alt_screen_; }
  const std::string& output() const { return output_; }  // every byte the program wrote
  pid_t pid() const { return pid_; }
  pid_t job_pid() const;                          // the program itself under job control
  char job_state() const;                         // its state letter in /proc: 'T' when stopped
  const rusage& usage() const { return usage_; }  // the program's, once it has ended

  termios Modes() const;  // the terminal modes as they are now
  const termios& initial_modes() const { return initial_modes_; }

 private:
  friend struct PtyScreenCallbacks;
  bool ReadAvailable(double timeout);

  int master_ = -1;
  int slave_ = -1;  // kept open so output written just before the end is never lost
  pid_t pid_ = -1;
  int status_ = -1;
  int rows_, cols_;
  bool claim_sync_output_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursor_visible_ = true;
  int cursor_row_ = 0, cursor_col_ = 0;
  bool alt_screen_ = false;
  std::string output_;
  termios initial_modes_{};
  rusage usage_{};
};

// A program run without a terminal: stdin from /dev/null and stdout and stderr to pipes, or
// stdout to the file `stdout_to` ("-": stdout closed); `env` as in PtyScreen::Options.
struct PlainRun {
  int status = -1;
  std::string out;
  std::string err;
};
PlainRun RunWithoutTerminal(const std::vector<std::string>& argv, const std::string& stdout_to = "",
                            const std::vector<std::pair<std::string, std::string>>& env = {});

// Whether the process `pid` sleeps waiting for input with no time limit (in ppoll on two
// descriptors without a timeout, as the terminal front ends wait for a key): neither a pause, a
// tone nor a write to a full terminal is running.
bool WaitsForKey(pid_t pid);
// The bytes the process `pid` has handed to write() so far, or -1.
long long BytesWritten(pid_t pid);
// The first process below `root` (its children, theirs, ...) whose command name is `name`, or -1.
pid_t DescendantNamed(pid_t root, const std::string& name);

// Encodes a character as UTF-8.
std::string Utf8(char32_t ch);

}  // namespace quintaro
