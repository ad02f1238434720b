// Arbitrary terminal input bytes into the key decoder: it never crashes, and every key text it
// yields is empty, one character, or code 0 and a scan code.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "platform/terminal/key_decoder.h"

namespace {

void CheckEvents(quintaro::terminal::KeyDecoder& decoder) {
  while (decoder.HasEvent()) {
    const quintaro::terminal::KeyEvent event = decoder.TakeEvent();
    const auto& key = event.key;
    FUZZ_CHECK(key.size() <= 1 || (key.size() == 2 && key[0] == '\0'));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A few table entries like those a terminal description gives, so table look-ups run too.
  quintaro::terminal::KeyDecoder decoder(
      {{"\x1bOA", {quintaro::terminal::KeyEvent::Kind::kKey, quintaro::ScanKey(72)}},
       {"\x1b[24~", {quintaro::terminal::KeyEvent::Kind::kToggleSound, ""}}});
  double now = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Bytes 0xF8..0xFF, which no terminal sends, double as pauses, so the lone-Esc delay
    // is exercised between and inside sequences.
    if (data[i] >= 0xF8) {
      now += (data[i] - 0xF7) * 0.01;
      decoder.Expire(now);
    } else {
      decoder.Feed(data[i], now);
    }
    CheckEvents(decoder);
  }
  decoder.Expire(now + 10);
  CheckEvents(decoder);
  FUZZ_CHECK(decoder.Deadline() > now + 10);
  return 0;
}
