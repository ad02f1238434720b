// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The yardstick for the game's start-up: a C++ program that takes the terminal over with ncursesw
// as the game does, writes a title and waits for a key, and nothing more.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <string>

int main() {
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return 1;
  set_term(screen);
  start_color();
  use_default_colors();
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  const std::string title = "BARE CURSES TITLE";
  mvaddstr(10, 30, title.c_str());
  refresh();
  getch();
  endwin();
  delscreen(screen);
  return 0;
}
