// Arbitrary terminal input bytes into the key decoder: it never crashes, every key text it
// yields is empty, one character, or code 0 and a scan code, and a control string or report
// slipped in between two keys changes nothing the game gets but the Ctrl-C typed inside a string.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/devices.h"
#include "fuzz_check.h"
#include "platform/terminal/key_decoder.h"

namespace {

using quintaro::terminal::KeyDecoder;
using quintaro::terminal::KeyEvent;

constexpr double kDelay = 0.025;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return pos_ == size_; }
  std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A control string or a report as a terminal sends it, drawn from the input.
struct ControlInput {
  std::string bytes;
  int ctrl_c = 0;              // Ctrl-C keys typed inside a string
  bool ends_by_pause = false;  // a string left open until the delay runs out
};

std::string Parameters(Input& in, std::size_t most) {
  std::string text;
  for (std::size_t n = in.Next() % most; n > 0; --n) {
    const std::uint8_t b = in.Next();
    text += b % 8 == 0 ? ';' : static_cast<char>('0' + b % 10);
  }
  return text;
}

ControlInput DrawControl(Input& in) {
  ControlInput c;
  const std::uint8_t kind = in.Next() % 9;
  if (kind < 5) {  // OSC, DCS, APC, PM, SOS: any body but the bytes that end one
    c.bytes = {'\x1b', "]P_^X"[kind]};
    for (std::size_t n = in.Next() % 64; n > 0; --n) {
      std::uint8_t b = in.Next();
      if (b == 0x07 || b == 0x18 || b == 0x1a || b == 0x1b) b = 'A';
      if (b == 0x03) ++c.ctrl_c;
      c.bytes += static_cast<char>(b);
    }
    static constexpr std::string_view kEndings[] = {"\x07", "\x1b\\", "\x18", "\x1a", ""};
    const std::string_view ending = kEndings[in.Next() % 5];
    c.bytes += ending;
    c.ends_by_pause = ending.empty();
  } else if (kind == 5) {  // SS3 with parameters
    c.bytes = "\x1bO" + Parameters(in, 48) + "0";
    c.bytes.back() = static_cast<char>('@' + in.Next() % 63);
    if (c.bytes.size() == 3) c.bytes.insert(2, "1");
  } else if (kind == 6) {  // X10 mouse: three raw bytes of 32 and more
    c.bytes = "\x1b[M";
    for (int i = 0; i < 3; ++i) c.bytes += static_cast<char>(0x20 + in.Next() % 0xE0);
  } else if (kind == 7) {  // SGR mouse
    c.bytes = "\x1b[<" + Parameters(in, 48) + (in.Next() % 2 == 0 ? "M" : "m");
  } else {  // focus, paste markers, and answers no key looks like
    static constexpr std::string_view kReports[] = {"\x1b[I", "\x1b[O", "\x1b[200~", "\x1b[201~",
                                                    "\x1b[?", "\x1b[>", "\x1b[8;"};
    const std::size_t report = in.Next() % 7;
    c.bytes = kReports[report];
    if (report >= 4) c.bytes += Parameters(in, 48) + ";0;0" + "ctnRx"[in.Next() % 5];
  }
  return c;
}

void TakeEvents(KeyDecoder& decoder, std::vector<KeyEvent>& events) {
  while (decoder.HasEvent()) {
    KeyEvent event = decoder.TakeEvent();
    const auto& key = event.key;
    FUZZ_CHECK(key.size() <= 1 || (key.size() == 2 && key[0] == '\0'));
    events.push_back(std::move(event));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Two decoders read the same keys; one of them also gets the control strings and reports.
  // A few table entries like those a terminal description gives, so table look-ups run too.
  const std::vector<quintaro::terminal::KeySequence> table = {
      {"\x1bOA", {KeyEvent::Kind::kKey, quintaro::ScanKey(72)}},
      {"\x1b[24~", {KeyEvent::Kind::kToggleSound, ""}}};
  KeyDecoder with_controls(table, kDelay), keys_only(table, kDelay);
  std::vector<KeyEvent> got, want;
  bool between_characters = true;  // no UTF-8 character under way
  double now = 0;
  Input in(data, size);
  while (!in.AtEnd()) {
    const std::uint8_t byte = in.Next();
    if (byte >= 0xF8) {
      // Bytes 0xF8..0xFF, which no terminal sends, double as pauses, so the lone-Esc delay is
      // exercised between and inside sequences.
      now += (byte - 0xF7) * 0.01;
      with_controls.Expire(now);
      keys_only.Expire(now);
    } else if (byte >= 0xF5) {
      // Bytes 0xF5..0xF7, never in UTF-8 either, slip in a control string or a report, where
      // the decoder is between keys.
      const ControlInput control = DrawControl(in);
      if (!between_characters || with_controls.Deadline() != quintaro::kForever) continue;
      for (char c : control.bytes) with_controls.Feed(static_cast<std::uint8_t>(c), now);
      want.insert(want.end(), static_cast<std::size_t>(control.ctrl_c),
                  KeyEvent{KeyEvent::Kind::kKey, "\x03"});
      if (control.ends_by_pause) {
        now += kDelay;
        with_controls.Expire(now);
        keys_only.Expire(now);
      }
      FUZZ_CHECK(with_controls.Deadline() == quintaro::kForever);
    } else {
      with_controls.Feed(byte, now);
      keys_only.Feed(byte, now);
      between_characters = byte < 0x80;
    }
    TakeEvents(with_controls, got);
    TakeEvents(keys_only, want);
  }
  now += 10;
  with_controls.Expire(now);
  keys_only.Expire(now);
  TakeEvents(with_controls, got);
  TakeEvents(keys_only, want);
  FUZZ_CHECK(with_controls.Deadline() > now);
  FUZZ_CHECK(keys_only.Deadline() > now);
  FUZZ_CHECK(got == want);
  return 0;
}
