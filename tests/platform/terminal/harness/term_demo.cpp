// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A test program on the real front end: it draws a fixed picture with every glyph and colour the
// game uses, then answers keys, so the end-to-end tests and the benchmarks can drive it.
//   q ends (status 0), e reads an entry line (the cursor shows), p rewrites the message panel,
//   a aborts (a crash), anything else is shown as its key text in hexadecimal. With
//   TERM_DEMO_STILL set nothing blinks, so that the screen goes quiet between keys.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "console/program_end.h"

namespace quintaro {
namespace {

class SilentSpeaker final : public ToneSink {
 public:
  void Play(int, double, double) override {}
  bool muted = false;
};

SilentSpeaker* g_speaker = nullptr;

std::string Hex(const KeyText& key) {
  std::string out;
  char byte[4];
  for (char c : key) {
    std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned char>(c));
    out += byte;
  }
  return out;
}

void At(Console& con, int row, int col, int fg, int bg, const Text& text) {
  con.Locate(row, col);
  con.SetColor(fg, bg);
  con.PrintText(text);
}

void DrawPicture(Console& con) {
  con.SetTextMode();
  con.SetColor(7, 0);
  con.ClearScreen();
  At(con, 1, 1, 15, 1, "QUINTARO TERMINAL TEST" + Console::RepeatChar(58, ' '));
  At(con, 3, 2, 14, 1, "\xC9" + Console::RepeatChar(10, 205) + "\xBB");
  At(con, 4, 2, 14, 1, "\xBA" + Console::RepeatChar(10, 0) + "\xBA");
  At(con, 5, 2, 14, 1, "\xC8" + Console::RepeatChar(10, 205) + "\xBC");
  At(con, 3, 20, 0, 7, "\xDA\xC4\xC4\xBF");
  At(con, 4, 20, 0, 7, "\xB3\x03\x04\xB3");
  At(con, 5, 20, 0, 7, "\xC0\xC4\xC4\xD9");
  At(con, 4, 30, 4, 7, "\x03\x04");
  At(con, 4, 32, 0, 7, "\x05\x06");
  At(con, 4, 40, 7, 0, "\xB0\xB0\xB2\xB2");
  for (int fg = 0; fg < 16; ++fg) At(con, 7, 2 + fg, fg, 0, "X");
  for (int bg = 0; bg < 8; ++bg) At(con, 8, 2 + bg, 15, bg, " ");
  At(con, 10, 2, std::getenv("TERM_DEMO_STILL") ? 15 : 31, 4, "BLINK");
  At(con, 10, 8, 15, 4, "STEADY");
}

void DrawPanel(Console& con, int count) {
  for (int row = 17; row <= 21; ++row) {
    std::string line = " PANEL LINE " + std::to_string(row - 16) + " #" + std::to_string(count);
    line.resize(22, ' ');
    At(con, row, 3, 15, 4, line);
  }
}

[[noreturn]] void DemoGame(Console& con) {
  DrawPicture(con);
  int keys = 0;
  while (true) {
    At(con, 12, 2, 7, 0, g_speaker->muted ? "SOUND OFF" : "SOUND ON ");
    At(con, 13, 2, 7, 0, "KEYS " + std::to_string(keys) + "   ");
    const KeyText key = con.WaitAnyKey();
    ++keys;
    if (key == "q") EndProgram(kExitNormal);
    if (key == "a") std::abort();
    if (key == "p") DrawPanel(con, keys);
    if (key == "e") {
      At(con, 22, 3, 15, 4, "");
      const Text entry = con.ReadEntryLine("  NOW & ENTER: $ ");
      At(con, 15, 2, 7, 0, "ENTRY [" + entry + "]");
    }
    At(con, 14, 2, 7, 0, "KEY " + Hex(key) + "        ");
  }
}

}  // namespace
}  // namespace quintaro

int main(int argc, char** argv) {
  using namespace quintaro;
  return RunProgram(argc, argv,
                    ProgramParts{
                        [](Console& con) { DemoGame(con); },
                        [](Clock&, bool muted) {
                          auto speaker = std::make_shared<SilentSpeaker>();
                          speaker->muted = muted;
                          g_speaker = speaker.get();
                          return Sound{speaker, [] { g_speaker->muted = !g_speaker->muted; }};
                        },
                    });
}
