// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game on the web page: session after session, each ending on its last screen until the
// page's "play again". The test build takes its cards from the page address (?cards=1:4,13:2).
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/console.h"
#include "console/session.h"
#include "game/game.h"
#include "platform/text_screen/key_mapping.h"
#include "platform/text_screen/vga_raster.h"
#include "platform/web/grid_bytes.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_devices.h"
#include "platform/web/page_display.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_words.h"

#ifdef QUINTARO_WEB_SCRIPTED
#include "game/scripted_cards.h"
#endif

namespace {

quintaro::web::PageDevices* page_devices = nullptr;
quintaro::web::WebWords* page_words = nullptr;
quintaro::web::PageDisplay* page_display = nullptr;

}  // namespace

extern "C" {

// Called by the page for each key-down and each tap of its key row; nonzero when taken.
EMSCRIPTEN_KEEPALIVE int quintaro_key(const char* key_name, int mod, int repeat) {
  if (!page_devices) return 0;
  return page_devices->Key(key_name, static_cast<std::uint16_t>(mod), repeat != 0) ? 1 : 0;
}

// A review key by its KeyboardEvent.key, answered at once; nonzero when it is one, and so not
// the game's.
EMSCRIPTEN_KEEPALIVE int quintaro_review(const char* key_name) {
  return page_words && page_words->Review(key_name) ? 1 : 0;
}

// The page's own command for a key-down (a quintaro::text_screen::WindowCommand): the page acts on
// it and hands the game only keys that are no command.
EMSCRIPTEN_KEEPALIVE int quintaro_key_command(const char* key_name, int mod, int repeat) {
  return static_cast<int>(
      quintaro::web::WebKeyCommand(key_name, static_cast<std::uint16_t>(mod), repeat != 0));
}

// Nonzero while the game waits for any key at all.
EMSCRIPTEN_KEEPALIVE int quintaro_awaits_any_key() {
  return page_devices && page_devices->AwaitsAnyKey() ? 1 : 0;
}

// Nonzero while the bet entry is open, the one place the game takes Tab.
EMSCRIPTEN_KEEPALIVE int quintaro_takes_tab() {
  return page_words && page_words->EntryOpen() ? 1 : 0;
}

// The page's first picture is on the screen: the words held until then are said.
EMSCRIPTEN_KEEPALIVE void quintaro_picture_shown() {
  if (page_words) page_words->PictureShown();
}

// The page's setting: nonzero shows blinking cells steady.
EMSCRIPTEN_KEEPALIVE void quintaro_stop_blinking(int stopped) {
  if (page_display) {
    page_display->SetBlinking(stopped != 0 ? quintaro::web::Blinking::kStopped
                                           : quintaro::web::Blinking::kOn);
  }
}

// The page's setting: nonzero says the game in brief words.
EMSCRIPTEN_KEEPALIVE void quintaro_brief_words(int brief) {
  if (page_words) {
    page_words->SetWording(brief != 0 ? quintaro::words::Wording::kBrief
                                      : quintaro::words::Wording::kFull);
  }
}

#ifdef QUINTARO_WEB_SCRIPTED
// For the browser tests: the grid as grid_bytes.h lays it out, as the game drew it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quintaro_grid() {
  static std::vector<std::uint8_t> bytes;
  if (!page_display) return nullptr;
  bytes = quintaro::web::GridBytes(page_display->grid());
  return bytes.data();
}
#endif

}  // extern "C"

int main() {
  using namespace quintaro;
  static web::PageDevices page(text_screen::BakedFont());
  static web::WebWords words;
  static web::PageDisplay display(page, words);
  page_devices = &page;
  page_words = &words;
  page_display = &display;
  namespace modifier = text_screen::modifier;
  using text_screen::WindowCommand;
  page_start(kCols, kRows, text_screen::kCellWidth, text_screen::kCellHeight,
             kBlinkHalfPeriodSeconds, kToneDeviceGraceSeconds, modifier::kShift, modifier::kCtrl,
             modifier::kLeftAlt, modifier::kRightAlt, static_cast<int>(web::kGridCellBytes),
             static_cast<int>(web::kGridBytes), static_cast<int>(WindowCommand::kToggleFullScreen),
             static_cast<int>(WindowCommand::kToggleSound), static_cast<int>(WindowCommand::kHeld));
#ifdef QUINTARO_WEB_SCRIPTED
  char* script = page_cards();
  const ScriptedCards scripted = ScriptedCards::Parse(script);
  std::free(script);
  const auto game = [&scripted](Console& con) {
    ScriptedCards cards = scripted;
    RunGame(con, &cards);
  };
#else
  const auto game = [](Console& con) { RunGame(con); };
#endif
  words.Introduce();
  for (;;) {
    std::uint64_t seed = 0;
    page_random(&seed, sizeof seed);
    const SessionEnd end = RunSession(Devices{display, page, page, page, &words}, seed, game);
    display.Show(end.last);
    words.EndSession();
    page.EndSession();
    page_session_ended(end.status);
  }
}
