// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The code page's glyphs read from a console font file, or the ones baked into the program.
#pragma once

#include <string>

#include "console/result.h"
#include "platform/text_screen/code_page_font.h"

namespace quintaro::text_screen {

// The PSF file `font_path` mapped onto the code page, or the baked font when it is empty; a
// refusal starts with the file's path.
Result<CodePageFont> LoadCodePageFont(const std::string& font_path);

}  // namespace quintaro::text_screen
