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

}  // namespace quintaro
