// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Arbitrary terminal input bytes into the key decoder: it never crashes, every key text it
// yields is empty, one character, or code 0 and a scan code, and a control string or report,
// in its 7-bit or 8-bit form (raw or in UTF-8), slipped in between two keys changes nothing the
// game gets but the Ctrl-C typed inside a string, even when pauses shorter than the sequence
// bound cut it after its introducer.
#include <algorithm>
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
using quintaro::terminal::kSequenceBound;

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
  bool ends_by_pause = false;  // a string left open until the bound runs out
};

// A pause a slow link puts before byte `at` of a control, after its introducer.
struct Pause {
  std::size_t at;
  double seconds;
};

// Up to three pauses, each shorter than the bound, anywhere after the introducer (Esc and its
// letter, the 8-bit byte, or that byte in UTF-8): within the introducer the Esc delay decides.
std::vector<Pause> DrawPauses(Input& in, const std::string& bytes) {
  const std::size_t introducer = bytes[0] == '\x1b' || bytes[0] == '\xC2' ? 2 : 1;
  std::vector<Pause> pauses;
  if (bytes.size() <= introducer) return pauses;
  for (std::size_t n = in.Next() % 4; n > 0; --n) {
    const std::size_t at = introducer + in.Next() % (bytes.size() - introducer);
    pauses.push_back({at, (in.Next() % 10) * kSequenceBound / 10});
  }
  return pauses;
}

std::string Parameters(Input& in, std::size_t most) {
  std::string text;
  for (std::size_t n = in.Next() % most; n > 0; --n) {
    const std::uint8_t b = in.Next();
    text += b % 8 == 0 ? ';' : static_cast<char>('0' + b % 10);
  }
  return text;
}

// One control as Esc and its letter, as the raw 8-bit byte, or as that byte written in UTF-8.
std::string Control(Input& in, char letter) {
  const auto code = static_cast<char>(letter + 0x40);
  switch (in.Next() % 3) {
    case 0:
      return {'\x1b', letter};
    case 1:
      return {code};
    default:
      return {'\xC2', code};
  }
}

// One 8-bit control only: SS2 has no 7-bit form the decoder drops.
std::string EightBitControl(Input& in, std::uint8_t code) {
  const auto byte = static_cast<char>(code);
  return in.Next() % 2 == 0 ? std::string{byte} : std::string{'\xC2', byte};
}

// A coordinate of a mouse report in the UTF-8 mode: 32 and more, in one or two bytes.
std::string Utf8Coordinate(Input& in) {
  const unsigned value =
      0x20u + static_cast<unsigned>(in.Next() << 3 | in.Next() % 8) % (0x800u - 0x20u);
  if (value < 0x80) return {static_cast<char>(value)};
  return {static_cast<char>(0xC0 | value >> 6), static_cast<char>(0x80 | (value & 0x3F))};
}

ControlInput DrawControl(Input& in) {
  ControlInput c;
  const std::uint8_t kind = in.Next() % 13;
  if (kind < 5) {  // OSC, DCS, APC, PM, SOS: any body but the bytes that end one
    c.bytes = Control(in, "]P_^X"[kind]);
    for (std::size_t n = in.Next() % 64; n > 0; --n) {
      std::uint8_t b = in.Next();
      if (b == 0x07 || b == 0x18 || b == 0x1a || b == 0x1b) b = 'A';
      if (b == 0x03) ++c.ctrl_c;
      if (b >= 0x80) {
        // Text in the body is whole UTF-8 characters, some with bytes where 8-bit controls lie.
        static constexpr std::string_view kText[] = {"\xC3\x9B", "\xE2\x80\xA6", "\xC2\xA3",
                                                     "\xF0\x9F\x98\x80"};
        c.bytes += kText[b % 4];
        continue;
      }
      c.bytes += static_cast<char>(b);
    }
    static constexpr std::string_view kEndings[] = {"\x07", "\x1b\\",   "\x18", "\x1a",
                                                    "\x9C", "\xC2\x9C", ""};
    const std::string_view ending = kEndings[in.Next() % 7];
    c.bytes += ending;
    c.ends_by_pause = ending.empty();
  } else if (kind == 5) {  // SS3 with parameters
    c.bytes = Control(in, 'O') + Parameters(in, 48) + "0";
    c.bytes.back() = static_cast<char>('@' + in.Next() % 63);
    if (c.bytes.find_first_of("0123456789;") == std::string::npos)
      c.bytes.insert(c.bytes.size() - 1, "1");
  } else if (kind == 6) {  // X10 mouse: three raw bytes of 32 and more, none that starts UTF-8
    c.bytes = Control(in, '[') + "M";
    for (int i = 0; i < 3; ++i) c.bytes += static_cast<char>(0x20 + in.Next() % (0xC2 - 0x20));
  } else if (kind == 7) {  // SGR mouse
    c.bytes = Control(in, '[') + "<" + Parameters(in, 48) + (in.Next() % 2 == 0 ? "M" : "m");
  } else if (kind == 8) {  // focus, paste markers, and answers no key looks like
    static constexpr std::string_view kReports[] = {"I", "O", "200~", "201~", "?", ">", "8;"};
    const std::size_t report = in.Next() % 7;
    c.bytes = Control(in, '[') + std::string(kReports[report]);
    if (report >= 4) c.bytes += Parameters(in, 48) + ";0;0" + "ctnRx"[in.Next() % 5];
  } else if (kind == 9) {  // mouse in the UTF-8 mode
    c.bytes = Control(in, '[') + "M";
    for (int i = 0; i < 3; ++i) c.bytes += Utf8Coordinate(in);
  } else if (kind == 10) {  // the cursor's position on row 1, in columns no modifier has
    static constexpr int kColumns[] = {1, 17, 18, 40, 80, 200, 9999};
    c.bytes = Control(in, '[') + "1;" + std::to_string(kColumns[in.Next() % 7]) + "R";
  } else if (kind == 11) {  // SS2 and the character it shifts
    c.bytes = EightBitControl(in, 0x8E) + static_cast<char>(0x20 + in.Next() % 0x5F);
  } else {  // the 8-bit controls that start nothing, ST alone among them
    static constexpr std::uint8_t kLone[] = {0x80, 0x84, 0x85, 0x88, 0x8D,
                                             0x91, 0x96, 0x99, 0x9A, 0x9C};
    c.bytes = EightBitControl(in, kLone[in.Next() % 10]);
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
      const std::vector<Pause> pauses = DrawPauses(in, control.bytes);
      if (!between_characters || with_controls.Deadline() != quintaro::kForever) continue;
      for (std::size_t i = 0; i < control.bytes.size(); ++i) {
        // One pause at a place: two there would add up past the bound.
        const auto pause = std::ranges::find_if(pauses, [i](const Pause& p) { return p.at == i; });
        if (pause != pauses.end()) {
          now += pause->seconds;
          with_controls.Expire(now);
          keys_only.Expire(now);
        }
        with_controls.Feed(static_cast<std::uint8_t>(control.bytes[i]), now);
      }
      want.insert(want.end(), static_cast<std::size_t>(control.ctrl_c),
                  KeyEvent{KeyEvent::Kind::kKey, "\x03"});
      if (control.ends_by_pause) {
        now += kSequenceBound;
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
