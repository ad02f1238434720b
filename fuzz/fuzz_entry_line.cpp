// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Arbitrary key sequences into the bet entry line: it never crashes, never holds more than 255
// characters, and every cell it writes stays a valid cell. Ctrl-C ends it through ProgramEnd.
#include <cstddef>
#include <cstdint>

#include "console/number_format.h"
#include "console/program_end.h"
#include "fuzz_check.h"
#include "headless/headless_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quintaro::HeadlessConsole hc;
  // Byte 0 introduces a key without a character: the next byte is its scan code. Every other
  // byte is a character key. Enter ends one entry; several entries may follow one another.
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      hc.host.PushKey(quintaro::ScanKey(data[++i]));
    } else {
      hc.host.PushKey(quintaro::KeyText(1, static_cast<char>(data[i])));
    }
  }
  try {
    for (;;) {
      hc.con.Locate(22, 3);
      hc.con.SetColor(15, 4);
      const quintaro::Text entry = hc.con.ReadEntryLine("  NOW & ENTER: $ ");
      FUZZ_CHECK(entry.size() <= 255);
      (void)quintaro::ParseNumber(entry);
    }
  } catch (const quintaro::KeysExhausted&) {
  } catch (const quintaro::ProgramEnd& end) {
    FUZZ_CHECK(end.status == quintaro::kExitBreak);
  }
  for (const quintaro::Cell& cell : hc.con.grid().cells) {
    FUZZ_CHECK(cell.fg < 16 && cell.bg < 8);
  }
  return 0;
}
