// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The key sequences the terminal's terminfo description gives, as the key decoder's table: the
// terminal front end and the key probe read them here.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace quintaro::terminal {

// A string capability of the terminal set up by setupterm, or "" when it has none.
std::string TerminfoString(const char* name);

// Each key sequence of the description with the event it stands for, under its capability's name.
struct TerminfoKey {
  const char* capability;
  KeySequence sequence;
};
std::vector<TerminfoKey> TerminfoKeys();
// The same, as the decoder takes them.
std::vector<KeySequence> TerminfoSequences();

}  // namespace quintaro::terminal
