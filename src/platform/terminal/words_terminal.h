// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The terminal in words as the program opens it: whether it is wanted, the check made first, and
// the taking over.
#pragma once

#include <functional>
#include <memory>

#include "console/devices.h"
#include "console/result.h"
#include "narration/narrator.h"

namespace quintaro {

// Whether the game is to be played in words: asked for on the command line, with
// QUINTARO_WORDS=1, or on a terminal that can show nothing else (TERM=dumb).
bool WordsWanted(bool asked, const char* term_env, const char* words_env);

// Whether words mode can run on this process's terminal, or why not.
Result<void> CheckWordsTerminal();

// Takes over the terminal on `in_fd` and `out_fd`, in full or brief words. `toggle_sound` runs
// when F12 is pressed.
Result<std::unique_ptr<FrontEnd>> OpenWordsTerminal(Clock& clock,
                                                    std::function<void()> toggle_sound, int in_fd,
                                                    int out_fd, words::Wording wording);

}  // namespace quintaro
