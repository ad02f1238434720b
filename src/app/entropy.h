// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A seed for the card generator from the operating system's entropy.
#pragma once

#include <cstdint>

namespace quintaro {

std::uint64_t EntropySeed();

}  // namespace quintaro
