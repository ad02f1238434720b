// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What the game asks of its page: the page's side is page_library.js, which also says how the
// page reaches the game (quintaro_key, web_main.cpp).
#pragma once

extern "C" {

// Hands the page the numbers both sides share: the screen's size in cells and pixels, the blink
// half-period, how long the sound keeps running after a tone, the modifier bits of a key, the
// layout of the grid's bytes and the page's commands as quintaro_key_command gives them.
void page_start(int cols, int rows, int cell_width, int cell_height, double blink_half_period,
                double tone_grace_seconds, int shift, int ctrl, int alt, int alt_graph,
                int grid_cell_bytes, int grid_bytes, int full_screen_command, int sound_command,
                int held_command);
// Pixel rows [first, first + rows) of the frame at `rgba`, columns [x, x + width) changed.
void page_present(const void* rgba, int first, int rows, int x, int width);
// Suspends the program (Asyncify) for `ms` (forever when negative) or, with `wake_on_key`,
// until the page has a key.
void page_wait(double ms, int wake_on_key);
void page_tone(int hz, double start, double seconds);
double page_now();
double page_time_of_day();
void page_random(void* out, int bytes);
// The test build's scripted cards, malloc'ed.
char* page_cards();
// Suspends the program until the page starts the next session.
void page_session_ended(int status);

// The game in words: a sentence for the page's live region; the picture's label, naming the
// screen shown; and the names of the key row's keys at a prompt, `listed` one "key\tname" line
// each ("" for any key), every other key named after itself with `others` and taken only when
// `others_taken`.
void page_say(const char* sentence);
// What was said since the last wait is one step, to be given to the live region as one entry.
void page_step_said();
void page_screen(const char* label);
void page_key_names(const char* listed, const char* others, int others_taken);

}  // extern "C"
