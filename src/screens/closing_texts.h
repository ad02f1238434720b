// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The line the two ending screens share.
#pragma once

#include <string_view>

namespace quintaro {

inline constexpr std::string_view kLoadAgainLine =
    "JUST LOAD QUINTARO AGAIN FOR MORE PLAYING ACTION";
inline constexpr std::string_view kEndExcitementLine = "(HIT ANY KEY TO END THIS EXCITEMENT)";

}  // namespace quintaro
