// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Names for the controls of a front end in words: the screen shown, for a picture's label, and
// what each key does at a prompt, for a row of buttons that say it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/narration.h"

namespace quintaro::words {

// The label of the picture once `event` is shown: "The game's screen: Set the limit" for a
// screen, "The game's screen: the table" once a card or a stake line is on it; nothing for an
// event that leaves the screen as it was named.
std::optional<std::string> ScreenLabel(const NarrationEvent& event);

// A key a prompt takes ("A", or "" for any key; at the bet entry "1", "Backspace", "Enter")
// and its name, "A: hit these cards".
struct KeyName {
  std::string key;
  std::string name;
  friend bool operator==(const KeyName&, const KeyName&) = default;
};

// What the keys do at `prompt`: the keys it names, and whether every other key is taken too
// (as any key) or has no use there.
struct KeyNames {
  std::vector<KeyName> named;
  bool others_taken = false;
  // What a key that is not named does, said after its own name: "any key" or "no use here".
  std::string others;
};
KeyNames NamesOfKeys(const told::Prompt& prompt);

}  // namespace quintaro::words
