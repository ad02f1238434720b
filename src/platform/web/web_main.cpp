// The game on the web page: session after session, each ending on its last screen until the
// page's "play again". The test build takes its cards from the page address (?cards=1:4,13:2).
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "game/game.h"
#include "platform/web/web_front_end.h"

#ifdef QUINTARO_WEB_SCRIPTED
#include "game/scripted_cards.h"
#endif

EM_JS(void, page_random, (void* out, int bytes),
      { crypto.getRandomValues(HEAPU8.subarray(out, out + bytes)); });
EM_JS(char*, page_cards, (), {
  const cards = new URLSearchParams(location.search).get("cards") || "";
  const size = lengthBytesUTF8(cards) + 1;
  const at = _malloc(size);
  stringToUTF8(cards, at, size);
  return at;
});
EM_ASYNC_JS(void, page_session_ended, (int status), { await quintaroPage.sessionEnded(status); });

namespace {

quintaro::web::WebFrontEnd* front_end = nullptr;

}  // namespace

extern "C" {

// Called by the page for each key-down and each tap of its key row; nonzero when taken.
EMSCRIPTEN_KEEPALIVE int quintaro_key(const char* key_name, int mod, int repeat) {
  if (!front_end) return 0;
  return front_end->Key(key_name, static_cast<std::uint16_t>(mod), repeat != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void quintaro_toggle_sound() {
  if (front_end) front_end->ToggleSound();
}

#ifdef QUINTARO_WEB_SCRIPTED
// For the browser tests: the grid as bytes, per cell its code, colours and blink, row by row,
// then whether the cursor is shown, its row and its column.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quintaro_grid() {
  static std::vector<std::uint8_t> bytes;
  bytes.clear();
  if (!front_end) return nullptr;
  const quintaro::Grid& grid = front_end->grid();
  for (const quintaro::Cell& cell : grid.cells) {
    bytes.insert(bytes.end(), {cell.code, cell.fg, cell.bg, static_cast<std::uint8_t>(cell.blink)});
  }
  bytes.insert(bytes.end(), {static_cast<std::uint8_t>(grid.cursor_shown),
                             static_cast<std::uint8_t>(grid.cursor_row),
                             static_cast<std::uint8_t>(grid.cursor_col)});
  return bytes.data();
}
#endif

}  // extern "C"

int main() {
  using namespace quintaro;
  static web::WebFrontEnd page(window::BakedFont());
  front_end = &page;
#ifdef QUINTARO_WEB_SCRIPTED
  char* script = page_cards();
  ScriptedCards scripted = ScriptedCards::Parse(script);
  std::free(script);
#endif
  for (;;) {
    Console con(Devices{page, page, page, page});
    std::uint64_t seed = 0;
    page_random(&seed, sizeof seed);
    con.SetRandomState(seed);
    int status = kExitNormal;
    try {
#ifdef QUINTARO_WEB_SCRIPTED
      ScriptedCards cards = scripted;
      RunGame(con, &cards);
#else
      RunGame(con);
#endif
    } catch (const ProgramEnd& end) {
      status = end.status;
    }
    page.EndSession();
    page_session_ended(status);
  }
}
