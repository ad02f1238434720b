// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Whether a line of words mode tells the listener which key to press, for the tests and the
// benchmark that check every wait of a session.
#pragma once

#include <cctype>
#include <regex>
#include <string>

namespace quintaro {

// Any key, Enter, or a key by its name ("A: hit these cards.").
inline bool NamesAKey(const std::string& line) {
  std::string lower = line;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::regex kNamedKey("(^|[ .])[A-Z]: ");
  return lower.find("any key") != std::string::npos || lower.find("enter") != std::string::npos ||
         std::regex_search(line, kNamedKey);
}

// The last row fenrir read out in one utterance: it joins the rows it reads with " , ".
inline std::string LastSpokenRow(const std::string& utterance) {
  std::string rest = utterance;
  for (;;) {
    const std::size_t at = rest.rfind(" , ");
    std::string row = at == std::string::npos ? rest : rest.substr(at + 3);
    if (row.find_first_not_of(' ') != std::string::npos || at == std::string::npos) return row;
    rest.resize(at);
  }
}

}  // namespace quintaro
