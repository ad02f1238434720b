// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The item rule of the line entry: what of the typed text is taken, or nothing for a redo.
#pragma once

#include <optional>
#include <string_view>

#include "console/screen_types.h"

namespace quintaro {

// Skips leading blanks, tabs and line feeds; a double quote starts an item that runs to the next
// double quote (or the end), otherwise the item runs to the first comma with trailing blanks
// removed. Blanks after the item are skipped; anything else left over means the entry must be
// typed again (nullopt).
std::optional<Text> TakeEntryItem(std::string_view entry);

}  // namespace quintaro
