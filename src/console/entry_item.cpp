// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The item rule of the line entry.
#include "console/entry_item.h"

namespace quintaro {

// Cuts the single item out of an entry: quoted text up to the next quote, or plain text up to a
// comma without its trailing spaces. Anything but spaces after it gives nullopt, on which
// ReadEntryLine asks again: 12,5 is refused, "12,5" in quotes is taken. A blank entry is a valid
// empty item.
std::optional<Text> TakeEntryItem(std::string_view entry) {
  std::size_t pos = entry.find_first_not_of(" \t\n");
  if (pos == std::string_view::npos) return Text{};
  Text item;
  if (entry[pos] == '"') {
    const std::size_t close = entry.find('"', pos + 1);
    item = Text(entry.substr(pos + 1, close == std::string_view::npos ? close : close - pos - 1));
    pos = close == std::string_view::npos ? entry.size() : close + 1;
  } else {
    const std::size_t comma = std::min(entry.find(',', pos), entry.size());
    item = Text(entry.substr(pos, comma - pos));
    item.erase(item.find_last_not_of(' ') + 1);
    pos = comma;
  }
  pos = std::min(entry.find_first_not_of(' ', pos), entry.size());
  if (pos != entry.size()) return std::nullopt;
  return item;
}

}  // namespace quintaro
