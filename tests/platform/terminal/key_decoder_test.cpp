// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The key decoder fed byte tables: characters, control keys, UTF-8, escape sequences whole and
// split, the lone Esc on virtual time, the terminal's control strings and reports, and invalid
// input.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/devices.h"

namespace quintaro::terminal {
namespace {

// Checks which events a KeyDecoder gives for chosen bytes at chosen times; no terminal or real
// clock is involved. Most tests walk a table: a row's bytes go in through Feed, Expire moves time
// past what is still pending, and the queued events are drained and compared as text made by
// Describe. Tests about timing call the decoder directly, passing arrival times in seconds and
// reading Deadline. A decoder keeps unfinished input between calls, so table rows get a new one
// each. The delay here, 25 ms, is how long a lone Esc waits.
constexpr double kDelay = 0.025;

// The last member, `supported`, carries meaning just for kSyncOutput events, so it is false here
// and Describe leaves it out for keys.
KeyEvent GameKey(KeyText text) {
  return {KeyEvent::Kind::kKey, std::move(text), false};
}
// The code is narrowed to one byte before ScanKey builds the key text, so callers must stay within
// 0 to 255.
KeyEvent Scan(int code) {
  return GameKey(ScanKey(static_cast<std::uint8_t>(code)));
}
// The event wanted for F12, with or without a modifier. It has no key text: the kind alone tells
// it apart.
const KeyEvent kToggle{KeyEvent::Kind::kToggleSound, {}, false};

// Turns events into text so that one string comparison covers their kind, number and order, and a
// failure prints both sides readably. Key bytes are written in decimal: Esc followed by x becomes
// "[27][120]". No events give an empty string, while a key event with empty text would give "[]",
// so a row that wants nothing can't be met by an empty key.
std::string Describe(const std::vector<KeyEvent>& events) {
  std::string out;
  for (const KeyEvent& e : events) {
    if (e.kind == KeyEvent::Kind::kToggleSound) {
      out += "[F12]";
    } else if (e.kind == KeyEvent::Kind::kSyncOutput) {
      out += e.supported ? "[sync yes]" : "[sync no]";
    } else {
      out += "[";
      for (std::size_t i = 0; i < e.key.size(); ++i) {
        if (i > 0) out += ' ';
        // The cast keeps bytes from 0x80 up positive where char is signed: 0x82 prints as 130, not
        // -126.
        out += std::to_string(static_cast<unsigned char>(e.key[i]));
      }
      out += "]";
    }
  }
  return out;
}

// All bytes share one arrival time, as if they came in a single read. A view made from a plain
// literal ends at its first zero byte, so a test that needs a NUL must pass a std::string of known
// length.
void Feed(KeyDecoder& decoder, std::string_view bytes, double at) {
  for (char c : bytes) decoder.Feed(static_cast<std::uint8_t>(c), at);
}

// Feeds every byte at time 0 and then lets all delays run out.
std::vector<KeyEvent> Decode(KeyDecoder& decoder, std::string_view bytes, double at = 0) {
  Feed(decoder, bytes, at);
  // One second is the longest wait the decoder grants an unfinished string or sequence, counted
  // from its last byte, so this time is just enough to end it. Events are drained after this step
  // so that a trailing lone Esc is among them.
  decoder.Expire(at + 1);
  std::vector<KeyEvent> events;
  while (decoder.HasEvent()) events.push_back(decoder.TakeEvent());
  return events;
}

std::vector<KeyEvent> Decode(std::string_view bytes) {
  // A new decoder for each call keeps an unfinished sequence in one row from changing the next.
  KeyDecoder decoder;
  return Decode(decoder, bytes);
}

// Both carriage return and line feed must give "\r", and both 0x7F and 0x08 must give "\b", so the
// game sees one text for Enter and one for Backspace whatever the terminal sends. The NUL row is
// built with an explicit length because a literal would arrive empty and the row would test
// nothing.
TEST(KeyDecoderTest, BytesBecomeKeyTexts) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<KeyEvent> want;
  } cases[] = {
      {"letters keep their case", "aZ", {GameKey("a"), GameKey("Z")}},
      {"digits and blank", "5 ", {GameKey("5"), GameKey(" ")}},
      {"carriage return is Enter", "\r", {GameKey("\r")}},
      {"line feed is Enter", "\n", {GameKey("\r")}},
      {"delete is Backspace", "\x7f", {GameKey("\b")}},
      {"Ctrl-H is Backspace", "\b", {GameKey("\b")}},
      {"Tab", "\t", {GameKey("\t")}},
      {"Ctrl-U", "\x15", {GameKey("\x15")}},
      {"Ctrl-C", "\x03", {GameKey("\x03")}},
      {"other control keys keep their code", "\x01\x1a", {GameKey("\x01"), GameKey("\x1a")}},
      {"Ctrl-@ has no key", std::string(1, '\0'), {}},
      {"type-ahead stays in order", "b\x1b[Aa", {GameKey("b"), Scan(scan::kUp), GameKey("a")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Decode(c.bytes)), Describe(c.want)) << "case " << c.name;
  }
}

// The wanted texts are code page 437 bytes. For example E2 95 94 carries the bits 2, 0x15 and
// 0x14, which make U+2554, byte 0xC9 in that page. Malformed rows end in a plain "a" to show that
// the decoder recovers at once and doesn't swallow the next key. Literals are split after a hex
// escape when a hex digit follows, since "\xAF" and "a" written together would be read as one
// escape.
TEST(KeyDecoderTest, Utf8BecomesCodePage437OrIsDropped) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<KeyEvent> want;
  } cases[] = {
      {"e acute", "\xC3\xA9", {GameKey("\x82")}},
      {"pound sign", "\xC2\xA3", {GameKey("\x9C")}},
      {"double box corner", "\xE2\x95\x94", {GameKey("\xC9")}},
      {"no-break space", "\xC2\xA0", {GameKey("\xFF")}},
      {"euro sign has no code", "\xE2\x82\xAC", {}},
      {"emoji has no code", "\xF0\x9F\x98\x80", {}},
      {"heart glyph would be Ctrl-C: dropped", "\xE2\x99\xA5", {}},
      {"overlong slash",
       "\xC0\xAF"
       "a",
       {GameKey("a")}},
      {"overlong three-byte",
       "\xE0\x80\xAF"
       "a",
       {GameKey("a")}},
      {"surrogate",
       "\xED\xA0\x80"
       "a",
       {GameKey("a")}},
      {"stray continuation",
       "\x80\xBF"
       "a",
       {GameKey("a")}},
      {"bytes never used by UTF-8",
       "\xFE\xFF\xF8"
       "a",
       {GameKey("a")}},
      {"character cut by a plain byte",
       "\xC3"
       "a",
       {GameKey("a")}},
      {"character cut by Esc", "\xE2\x95\x1b[B", {Scan(scan::kDown)}},
      // Characters whose later bytes lie where the 8-bit controls do.
      {"U circumflex has no code",
       "\xC3\x9B"
       "a",
       {GameKey("a")}},
      {"U diaeresis", "\xC3\x9C", {GameKey("\x9A")}},
      {"o acute", "\xC3\xB3", {GameKey("\xA2")}},
      {"ellipsis has no code",
       "\xE2\x80\xA6"
       "a",
       {GameKey("a")}},
      {"double box line", "\xE2\x95\x90", {GameKey("\xCD")}},
      {"bullet would be Ctrl-G: dropped",
       "\xE2\x80\xA2"
       "a",
       {GameKey("a")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Decode(c.bytes)), Describe(c.want)) << "case " << c.name;
  }
}

// The modifier parameter is 1 plus Shift 1, Alt 2 and Ctrl 4, so 5 means Ctrl. Ctrl gives Left its
// own code, 115, while Shift (2) falls back to the plain 75; Delete stays 83 even with Ctrl.
// "1;2R" to "1;16R" is F3 with a modifier, though a cursor report for row 1 has the same shape.
// The highest value, 16, is 1 plus all four modifier bits, 15; the reports test holds the other
// side of that limit at columns 1 and 17.
TEST(KeyDecoderTest, EscapeSequencesOfTheCommonTerminals) {
  struct Case {
    const char* bytes;
    KeyEvent want;
  } cases[] = {
      {"\x1b[A", Scan(72)},      {"\x1bOB", Scan(80)},     {"\x1b[D", Scan(75)},
      {"\x1bOC", Scan(77)},      {"\x1b[H", Scan(71)},     {"\x1bOF", Scan(79)},
      {"\x1b[1~", Scan(71)},     {"\x1b[4~", Scan(79)},    {"\x1b[7~", Scan(71)},
      {"\x1b[8~", Scan(79)},     {"\x1b[5~", Scan(73)},    {"\x1b[6~", Scan(81)},
      {"\x1b[2~", Scan(82)},     {"\x1b[3~", Scan(83)},    {"\x1b[1;5D", Scan(115)},
      {"\x1b[1;5C", Scan(116)},  {"\x1b[1;5F", Scan(117)}, {"\x1b[4;5~", Scan(117)},
      {"\x1bOd", Scan(115)},     {"\x1bOc", Scan(116)},    {"\x1b[8^", Scan(117)},
      {"\x1b[1;2D", Scan(75)},   {"\x1b[1;3C", Scan(77)},  {"\x1b[3;5~", Scan(83)},
      {"\x1bOP", Scan(59)},      {"\x1bOS", Scan(62)},     {"\x1b[11~", Scan(59)},
      {"\x1b[15~", Scan(63)},    {"\x1b[17~", Scan(64)},   {"\x1b[21~", Scan(68)},
      {"\x1b[[A", Scan(59)},     {"\x1b[[E", Scan(63)},    {"\x1b[1;2P", Scan(59)},
      {"\x1bOM", GameKey("\r")}, {"\x1bOp", GameKey("0")}, {"\x1bOk", GameKey("+")},
      {"\x1b[24~", kToggle},     {"\x1b[24;5~", kToggle},  {"\x1b[1;2R", Scan(61)},
      {"\x1b[1;5R", Scan(61)},   {"\x1b[1;16R", Scan(61)},
  };
  for (const Case& c : cases) {
    // Adding 1 skips the leading Esc, so the failure message shows the sequence without sending
    // the terminal a live escape.
    EXPECT_EQ(Describe(Decode(c.bytes)), Describe({c.want}))
        << "case " << Describe(Decode(c.bytes)) << " for " << c.bytes + 1;
  }
}

TEST(KeyDecoderTest, TerminalDescriptionComesFirst) {
  // The constructor's table maps sequences to events and wins over the built-in meaning: here the
  // usual Up sequence must give Down. The decoder is shared by the three checks, which works
  // because Decode lets pending input run out before it returns.
  KeyDecoder decoder({{"\x1b[A", Scan(scan::kDown)}, {"\x1b\x7f", kToggle}, {"x", Scan(1)}});
  EXPECT_EQ(Describe(Decode(decoder, "\x1b[A")), Describe({Scan(scan::kDown)}));
  EXPECT_EQ(Describe(Decode(decoder, "\x1b\x7f")), Describe({kToggle}));
  // Only escape sequences are taken from the description: a plain "x" stays a letter.
  EXPECT_EQ(Describe(Decode(decoder, "x")), Describe({GameKey("x")}));
}

// A sequence that isn't understood must leave nothing behind, or its tail would reach the game as
// typed characters. The key after it shows where the decoder took the end to be: in "\x1b[12az"
// the "a" is the final byte, so only "z" is typed. A hundred digits before ";5D" must not be
// mistaken for Ctrl-Left. Ctrl-C breaks a sequence but is still delivered, and Esc followed by a
// plain letter is two keys, not a broken sequence.
TEST(KeyDecoderTest, UnknownAndBrokenSequencesAreDroppedWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<KeyEvent> want;
  } cases[] = {
      {"unknown CSI", "\x1b[99~a", {GameKey("a")}},
      {"unknown final", "\x1b[1;5Za", {GameKey("a")}},
      {"mouse-like private CSI", "\x1b[<0;3;4Ma", {GameKey("a")}},
      {"unknown SS3", "\x1bOZa", {GameKey("a")}},
      {"CSI broken by a control key", "\x1b[1;\x03", {GameKey("\x03")}},
      {"CSI broken by Esc", "\x1b[1\x1b[B", {Scan(scan::kDown)}},
      {"endless parameters", "\x1b[" + std::string(100, '1') + "~z", {GameKey("z")}},
      {"endless parameters of a known key",
       "\x1b[" + std::string(100, '1') + ";5Dz",
       {GameKey("z")}},
      {"a letter ends a sequence", "\x1b[12az", {GameKey("z")}},
      {"Esc then a letter", "\x1bx", {GameKey("\x1b"), GameKey("x")}},
      {"Esc Esc then a sequence", "\x1b\x1b[C", {GameKey("\x1b"), Scan(scan::kRight)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Decode(c.bytes)), Describe(c.want)) << "case " << c.name;
  }
}

// Ctrl-C is the one control key that passes through a string, and it doesn't end it: in
// "AA\x03AA\a7" the second "AA" is still dropped. Esc does end a string, but is not delivered as a
// key itself, so "\x1bx" inside one gives just "x", where outside it gives Esc and "x". The long
// body shows that length alone never ends a string, which would spill its rest as typing.
TEST(KeyDecoderTest, ControlStringsAreDroppedWhole) {
  struct Introducer {
    const char* name;
    std::string bytes;
  } introducers[] = {
      {"OSC", "\x1b]"}, {"DCS", "\x1bP"}, {"APC", "\x1b_"}, {"PM", "\x1b^"}, {"SOS", "\x1bX"},
  };
  // What follows the introducer: a body, its end, and the keys typed after it.
  struct Ending {
    const char* name;
    std::string bytes;
    std::vector<KeyEvent> want;
  } endings[] = {
      {"ended by BEL", "0;AAAA\a7", {GameKey("7")}},
      {"ended by ST", "qqq\x1b\\7", {GameKey("7")}},
      {"ended by CAN",
       "qqq\x18"
       "7",
       {GameKey("7")}},
      {"ended by SUB",
       "qqq\x1a"
       "7",
       {GameKey("7")}},
      {"ended by Esc starting a key", "qqq\x1b[A7", {Scan(scan::kUp), GameKey("7")}},
      {"ended by Esc Esc and a key", "qqq\x1b\x1b[B", {Scan(scan::kDown)}},
      {"ended by Esc and a letter", "qqq\x1bx", {GameKey("x")}},
      {"ended by Esc alone", "qqq\x1b", {}},
      {"unterminated", "1;2;3qqq", {}},
      {"empty", "\a7", {GameKey("7")}},
      {"with a Ctrl-C inside",
       "AA\x03"
       "AA\a7",
       {GameKey("\x03"), GameKey("7")}},
      {"with other control keys inside", "A\r\n\t\b\x7f\x15\x01\x1f\aZ", {GameKey("Z")}},
      {"with UTF-8 and high bytes inside",
       "\xC3\xA9\xC3\x9B\xE2\x80\xA6\xFF\xE2\x95\a7",
       {GameKey("7")}},
      {"long", std::string(100000, 'A') + "\a7", {GameKey("7")}},
  };
  // Pairing each introducer with each ending holds the five kinds of string to the same rules;
  // BEL, for instance, must end a DCS as well as an OSC.
  for (const Introducer& i : introducers) {
    for (const Ending& e : endings) {
      EXPECT_EQ(Describe(Decode(i.bytes + e.bytes)), Describe(e.want))
          << "case " << i.name << " " << e.name;
    }
  }
}

// An X10 mouse report has no final byte: three characters follow "\x1b[M", so the decoder must
// count them. In UTF-8 mouse mode a coordinate may take two bytes, so C3 9B counts once, while C3
// followed by "7" is a raw coordinate and a typed key. Row 1 reports at columns 1, 17 and 80 lie
// outside the 2 to 16 range read as F3. Paste markers vanish, but the text between them is typed.
TEST(KeyDecoderTest, ReportsAndUnknownSequencesAreDroppedWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<KeyEvent> want;
  } cases[] = {
      {"colour reply", "\x1b]11;rgb:0000/0000/0000\x1b\\7", {GameKey("7")}},
      {"SS3 with parameters", "\x1bO111P7", {GameKey("7")}},
      {"SS3 with a modifier", "\x1bO1;5A7", {GameKey("7")}},
      {"SS3 with endless parameters", "\x1bO" + std::string(100, '1') + "P7", {GameKey("7")}},
      {"SS3 with a Ctrl-C inside",
       "\x1bO1\x03"
       "1P7",
       {GameKey("\x03"), GameKey("7")}},
      {"X10 mouse press", "\x1b[M !!7", {GameKey("7")}},
      {"X10 mouse far right and down",
       "\x1b[M#\xFF\xFE"
       "7",
       {GameKey("7")}},
      {"X10 mouse with DEL bytes",
       "\x1b[M \x7f\x7f"
       "7",
       {GameKey("7")}},
      {"X10 mouse with a Ctrl-C inside", "\x1b[M \x03!!7", {GameKey("\x03"), GameKey("7")}},
      {"X10 mouse broken by Esc", "\x1b[M \x1b[A7", {Scan(scan::kUp), GameKey("7")}},
      {"X10 mouse broken by CAN",
       "\x1b[M \x18"
       "7",
       {GameKey("7")}},
      {"X10 mouse cut short", "\x1b[M !", {}},
      {"SGR mouse press", "\x1b[<0;12;5M7", {GameKey("7")}},
      {"SGR mouse release", "\x1b[<0;12;5m7", {GameKey("7")}},
      {"SGR mouse wheel far out", "\x1b[<65;1000;2000M7", {GameKey("7")}},
      {"SGR mouse with a Ctrl-C inside",
       "\x1b[<0;1\x03"
       "2;5M7",
       {GameKey("\x03"), GameKey("7")}},
      {"SGR mouse cut short", "\x1b[<0;12", {}},
      {"SGR mouse cancelled by SUB",
       "\x1b[<0;3\x1a"
       "7",
       {GameKey("7")}},
      {"urxvt mouse", "\x1b[32;12;5M7", {GameKey("7")}},
      {"focus in", "\x1b[I7", {GameKey("7")}},
      {"focus out", "\x1b[O7", {GameKey("7")}},
      {"CSI cut short is dropped, not typed", "\x1b[", {}},
      {"paste markers around typed text",
       "\x1b[200~5 0\r\x1b[201~",
       {GameKey("5"), GameKey(" "), GameKey("0"), GameKey("\r")}},
      {"paste markers around a control string", "\x1b[200~\x1b]0;AA\a5\x1b[201~", {GameKey("5")}},
      {"paste marker with a Ctrl-C inside",
       "\x1b[20\x03"
       "0~5",
       {GameKey("\x03"), GameKey("5")}},
      {"device attributes", "\x1b[?62;22c7", {GameKey("7")}},
      {"window size", "\x1b[8;25;80t7", {GameKey("7")}},
      {"another mode's answer", "\x1b[?1049;1$y7", {GameKey("7")}},
      {"cursor position on row 1", "\x1b[1;1R7", {GameKey("7")}},
      {"cursor position on row 1, column 17", "\x1b[1;17R7", {GameKey("7")}},
      {"cursor position on row 1, column 80", "\x1b[1;80R7", {GameKey("7")}},
      {"cursor position on another row", "\x1b[12;5R7", {GameKey("7")}},
      {"UTF-8 mouse far out",
       "\x1b[M \xC3\x9B\xDF\xBF"
       "7",
       {GameKey("7")}},
      {"UTF-8 mouse ending in a two-byte row",
       "\x1b[M !\xC4\x80"
       "7",
       {GameKey("7")}},
      {"X10 mouse ending in a byte that could start UTF-8",
       "\x1b[M !\xC3"
       "7",
       {GameKey("7")}},
      {"X10 mouse with a byte that could start three-byte UTF-8",
       "\x1b[M \xE5\x80"
       "7",
       {GameKey("7")}},
      {"UTF-8 mouse with a Ctrl-C inside",
       "\x1b[M \x03\xC3\x9B!7",
       {GameKey("\x03"), GameKey("7")}},
      {"CSI cancelled by CAN",
       "\x1b[1;5\x18"
       "7",
       {GameKey("7")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Decode(c.bytes)), Describe(c.want)) << "case " << c.name;
  }
}

// The 8-bit controls, raw or written in UTF-8 (U+0080..U+009F), read as their Esc forms.
TEST(KeyDecoderTest, EightBitControlsReadAsTheirEscForms) {
  // Holds a way to write a control code, so the table below is built once per form and both forms
  // must give the same events. The lambdas capture nothing, which is what lets them convert to a
  // plain function pointer.
  struct Form {
    const char* name;
    std::string (*c1)(unsigned char);
  } forms[] = {
      {"raw", [](unsigned char code) { return std::string(1, static_cast<char>(code)); }},
      {"UTF-8",
       [](unsigned char code) {
         // U+0080 to U+009F in UTF-8 are C2 followed by a byte equal to the code itself, so 0x9B
         // becomes C2 9B.
         return std::string{'\xC2', static_cast<char>(code)};
       }},
  };
  // Each code is its Esc form's second character plus 0x40: "[" is 0x5B, so CSI is 0x9B, and "]"
  // is 0x5D, so OSC is 0x9D.
  constexpr unsigned char kCsi = 0x9B, kSs2 = 0x8E, kSs3 = 0x8F, kDcs = 0x90, kOsc = 0x9D,
                          kApc = 0x9F, kPm = 0x9E, kSos = 0x98, kSt = 0x9C;
  for (const Form& f : forms) {
    const auto c1 = f.c1;
    // Declared inside the loop because the bytes depend on the form. In the row with UTF-8 text,
    // C3 9B holds the CSI byte as the second half of a character, so it must not break the string.
    // SS2 takes the one character after it and both are dropped, but a Ctrl-C there still gets
    // through. An introducer cut short gives no key at all.
    struct Case {
      const char* name;
      std::string bytes;
      std::vector<KeyEvent> want;
    } cases[] = {
        {"OSC ended by ST", c1(kOsc) + "0;ABC" + c1(kSt) + "7", {GameKey("7")}},
        {"OSC ended by BEL", c1(kOsc) + "0;ABC\a7", {GameKey("7")}},
        {"OSC ended by Esc \\", c1(kOsc) + "0;ABC\x1b\\7", {GameKey("7")}},
        {"7-bit OSC ended by ST", "\x1b]0;ABC" + c1(kSt) + "7", {GameKey("7")}},
        {"DCS", c1(kDcs) + "1$r0m" + c1(kSt) + "7", {GameKey("7")}},
        {"APC", c1(kApc) + "ABC" + c1(kSt) + "7", {GameKey("7")}},
        {"PM", c1(kPm) + "ABC" + c1(kSt) + "7", {GameKey("7")}},
        {"SOS", c1(kSos) + "ABC" + c1(kSt) + "7", {GameKey("7")}},
        {"string with UTF-8 text inside",
         c1(kOsc) + "0;\xC3\x9B\xE2\x80\xA6\xC2\xA3" + c1(kSt) + "7",
         {GameKey("7")}},
        {"string with a Ctrl-C inside",
         c1(kOsc) + "AB\x03" + "C" + c1(kSt) + "7",
         {GameKey("\x03"), GameKey("7")}},
        {"string ended by a CSI key",
         c1(kApc) + "AB" + c1(kCsi) + "B7",
         {Scan(scan::kDown), GameKey("7")}},
        {"string left open", c1(kDcs) + "1;2;3", {}},
        {"cursor position on row 1", c1(kCsi) + "1;1R7", {GameKey("7")}},
        {"cursor position", c1(kCsi) + "12;40R7", {GameKey("7")}},
        {"device attributes", c1(kCsi) + "?62;22c7", {GameKey("7")}},
        {"CSI key", c1(kCsi) + "A", {Scan(scan::kUp)}},
        {"CSI modified key", c1(kCsi) + "1;5D", {Scan(scan::kCtrlLeft)}},
        {"CSI with a Ctrl-C inside", c1(kCsi) + "1;\x03", {GameKey("\x03")}},
        {"CSI breaking into a sequence", "\x1b[1" + c1(kCsi) + "B", {Scan(scan::kDown)}},
        {"CSI cut short", c1(kCsi), {}},
        {"CSI with parameters cut short", c1(kCsi) + "1;", {}},
        {"SS3 key", c1(kSs3) + "P", {Scan(scan::kF1)}},
        {"SS3 unknown", c1(kSs3) + "Z7", {GameKey("7")}},
        {"SS3 cut short", c1(kSs3), {}},
        {"SS2 and its character", c1(kSs2) + "A7", {GameKey("7")}},
        {"SS2 with a Ctrl-C after it", c1(kSs2) + "\x03", {GameKey("\x03")}},
        {"SS2 cut short", c1(kSs2), {}},
        {"ST alone", c1(kSt) + "7", {GameKey("7")}},
        {"other controls",
         c1(0x80) + c1(0x84) + c1(0x85) + c1(0x88) + c1(0x9A) + "7",
         {GameKey("7")}},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(Describe(Decode(c.bytes)), Describe(c.want)) << "case " << f.name << " " << c.name;
    }
  }
}

// Gaps of 0.06 and 0.5 seconds are longer than the Esc delay, yet the parts must still join: once
// an introducer is known, the wait is the one-second bound, and that also covers an Esc inside a
// string. At 1.5 seconds the rest is read afresh. So a C3 left in a dropped string must not join
// the 9B that comes later, which then starts a CSI and with "A" gives Up.
TEST(KeyDecoderTest, StringsAndReportsSplitAcrossReads) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, std::string>> reads;  // arrival time of each read
    std::vector<KeyEvent> want;
  } cases[] = {
      {"OSC in three reads", {{0, "\x1b]0;ti"}, {0.01, "tle"}, {0.02, "\a7"}}, {GameKey("7")}},
      {"introducer split", {{0, "\x1b"}, {0.01, "]0;AA\a7"}}, {GameKey("7")}},
      {"ST split", {{0, "\x1bPqq\x1b"}, {0.01, "\\7"}}, {GameKey("7")}},
      {"a long string dribbling in",
       {{0, "\x1b_"}, {0.02, "AAAA"}, {0.04, "AAAA"}, {0.06, "AAAA"}, {0.08, "\x1b\\7"}},
       {GameKey("7")}},
      {"Ctrl-C in its own read",
       {{0, "\x1b]AA"}, {0.01, "\x03"}, {0.02, "AA\a"}},
       {GameKey("\x03")}},
      {"a title split by a pause", {{0, "\x1b]2;ab"}, {0.06, "C\a7"}}, {GameKey("7")}},
      {"a title split by half a second", {{0, "\x1b]2;ab"}, {0.5, "C\a7"}}, {GameKey("7")}},
      {"a setting's reply split", {{0, "\x1bP1$r"}, {0.5, "0;1m\x1b\\7"}}, {GameKey("7")}},
      {"a pause after a string's Esc", {{0, "\x1bXA\x1b"}, {0.5, "\\7"}}, {GameKey("7")}},
      {"an APC split", {{0, "\x1b_B"}, {0.06, "A\x1b\\7"}}, {GameKey("7")}},
      {"a PM split", {{0, "\x1b^B"}, {0.5, "A\a7"}}, {GameKey("7")}},
      {"device attributes split", {{0, "\x1b[?1;"}, {0.06, "2c7"}}, {GameKey("7")}},
      {"8-bit device attributes split", {{0, "\x9b?1;"}, {0.5, "2c7"}}, {GameKey("7")}},
      {"8-bit DCS in UTF-8 split",
       {{0, "\xC2\x90"},
        {0.5,
         "1$r0m\xC2\x9C"
         "7"}},
       {GameKey("7")}},
      {"SS3 split", {{0, "\x1bO"}, {0.5, "S7"}}, {Scan(scan::kF4), GameKey("7")}},
      {"past the bound a string is dropped", {{0, "\x1b]0;AA"}, {1.5, "7"}}, {GameKey("7")}},
      {"past the bound a sequence is dropped", {{0, "\x1b[1;"}, {1.5, "7"}}, {GameKey("7")}},
      {"past the bound a string's character cut short is dropped with it",
       {{0, "\x1b]0;\xC3"},
        {1.5,
         "\x9B"
         "A"}},
       {Scan(scan::kUp)}},
      {"X10 mouse split", {{0, "\x1b[M"}, {0.01, " !"}, {0.02, "!7"}}, {GameKey("7")}},
      {"an X10 report split", {{0, "\x1b[M "}, {0.5, "CA7"}}, {GameKey("7")}},
      {"past the bound an X10 report is dropped", {{0, "\x1b[M "}, {1.5, "7"}}, {GameKey("7")}},
      {"SGR mouse split", {{0, "\x1b[<0;1"}, {0.01, "2;5M7"}}, {GameKey("7")}},
      {"SS3 with parameters split", {{0, "\x1bO1"}, {0.01, "11P7"}}, {GameKey("7")}},
      {"paste marker split", {{0, "\x1b[20"}, {0.01, "0~5"}, {0.02, "\x1b[201~"}}, {GameKey("5")}},
      {"8-bit OSC split",
       {{0,
         "\x9D"
         "0;A"},
        {0.01,
         "B\x9C"
         "7"}},
       {GameKey("7")}},
      {"UTF-8 ST split",
       {{0,
         "\x9D"
         "0;AB\xC2"},
        {0.01,
         "\x9C"
         "7"}},
       {GameKey("7")}},
      {"UTF-8 mouse split in a coordinate", {{0, "\x1b[M \xC3"}, {0.01, "\x9B!7"}}, {GameKey("7")}},
  };
  for (const Case& c : cases) {
    // The delay is passed explicitly so that the gaps in the table have a fixed meaning whatever
    // the constructor's default is.
    KeyDecoder decoder({}, kDelay);
    // Expire isn't called between reads, so Feed itself must notice from the arrival time that the
    // earlier input has run out before it takes the new byte.
    for (const auto& [at, bytes] : c.reads) Feed(decoder, bytes, at);
    // Far beyond the last arrival in the table, so whatever is still unfinished gets settled
    // before the events are read.
    decoder.Expire(100);
    std::vector<KeyEvent> events;
    while (decoder.HasEvent()) events.push_back(decoder.TakeEvent());
    EXPECT_EQ(Describe(events), Describe(c.want)) << "case " << c.name;
  }
}

// A string waits a second after each byte for its rest, then is dropped.
TEST(KeyDecoderTest, AnOpenStringEndsAtTheBound) {
  KeyDecoder decoder({}, kDelay);
  Feed(decoder, "\x1b]0;AA", 10.0);
  EXPECT_DOUBLE_EQ(decoder.Deadline(), 11.0) << "the front end must wake to end it";
  decoder.Expire(10.5);
  // A byte inside the string restarts the wait, which moves the deadline from 11.0 to 10.5 + 1 =
  // 11.5.
  decoder.Feed('A', 10.5);
  EXPECT_FALSE(decoder.HasEvent());
  EXPECT_DOUBLE_EQ(decoder.Deadline(), 11.5);
  // Later than the first deadline of 11.0 but short of the renewed one, so this catches a bound
  // counted from the start of the string.
  decoder.Expire(11.4);
  EXPECT_DOUBLE_EQ(decoder.Deadline(), 11.5) << "ended before its bound";
  // A time equal to the deadline already counts as expired. Otherwise a caller waking exactly then
  // would find nothing done and the same deadline again.
  decoder.Expire(11.5);
  // With nothing pending there is no time to wake for, which the decoder reports as kForever.
  EXPECT_EQ(decoder.Deadline(), kForever);
  decoder.Feed('7', 11.0);
  // ASSERT rather than EXPECT, so that the test stops here instead of taking an event from an
  // empty queue.
  ASSERT_TRUE(decoder.HasEvent());
  EXPECT_EQ(decoder.TakeEvent(), GameKey("7"));
}

// Sends Esc and two more bytes, the first over its full range and the second in steps of 5, and
// checks the shape of the keys rather than their values. This covers combinations the tables don't
// name.
TEST(KeyDecoderTest, EveryByteValueIsSafe) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; second += 5) {
      KeyDecoder decoder;
      // Built from a list of characters, so the string keeps its three bytes even when one of them
      // is zero.
      const std::string bytes = {'\x1b', static_cast<char>(first), static_cast<char>(second)};
      for (const KeyEvent& e : Decode(decoder, bytes)) {
        // Sound and sync events carry no key text, so the shape rule doesn't apply to them.
        if (e.kind != KeyEvent::Kind::kKey) continue;
        // A key text is either one byte or a zero byte followed by a second byte, the form used
        // for keys that have no character.
        ASSERT_TRUE(e.key.size() == 1 || (e.key.size() == 2 && e.key[0] == '\0'))
            << "case " << first << " " << second << ": " << Describe({e});
        // A single zero byte would pass the check above, yet it is only the first half of a
        // two-byte key, so it is ruled out separately.
        ASSERT_FALSE(e.key == std::string(1, '\0')) << "case " << first << " " << second;
      }
    }
  }
}

// Esc is both a key and the start of every sequence, so its meaning is open until more bytes come
// or the delay ends. Halfway through, at 10.0125, nothing may be given out; at 10.025 it becomes a
// key and the deadline is cleared.
TEST(KeyDecoderTest, LoneEscIsToldApartByTheDelay) {
  KeyDecoder decoder({}, kDelay);
  decoder.Feed(0x1b, 10.0);
  EXPECT_FALSE(decoder.HasEvent());
  // The caller needs this time to know when to call Expire; without it a lone Esc would sit unseen
  // until the next key.
  EXPECT_DOUBLE_EQ(decoder.Deadline(), 10.0 + kDelay);
  decoder.Expire(10.0 + kDelay / 2);
  EXPECT_FALSE(decoder.HasEvent()) << "an Esc must wait for the rest of a sequence";
  decoder.Expire(10.0 + kDelay);
  ASSERT_TRUE(decoder.HasEvent());
  EXPECT_EQ(decoder.TakeEvent(), GameKey("\x1b"));
  EXPECT_EQ(decoder.Deadline(), kForever);
}

TEST(KeyDecoderTest, SplitSequencesAcrossReads) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, char>> bytes;  // arrival time of each byte
    std::vector<KeyEvent> want;
  } cases[] = {
      {"arrow split within the delay", {{0, '\x1b'}, {0.01, '['}, {0.02, 'D'}}, {Scan(75)}},
      {"modified arrow dribbling in",
       {{0, '\x1b'}, {0.02, '['}, {0.04, '1'}, {0.06, ';'}, {0.08, '5'}, {0.1, 'C'}},
       {Scan(116)}},
      {"Esc then a key after the delay",
       {{0, '\x1b'}, {0.03, '['}, {0.04, 'A'}},
       {GameKey("\x1b"), GameKey("["), GameKey("A")}},
      {"two Esc keys far apart", {{0, '\x1b'}, {1, '\x1b'}}, {GameKey("\x1b"), GameKey("\x1b")}},
      {"a sequence waits for its final byte",
       {{0, '\x1b'}, {0.01, '['}, {0.02, '1'}, {0.5, 'x'}},
       {}},
      {"a sequence cut past the bound is dropped",
       {{0, '\x1b'}, {0.01, '['}, {0.02, '1'}, {1.1, 'x'}},
       {GameKey("x")}},
      {"Esc and a letter typed fast", {{0, '\x1b'}, {0.01, 'q'}}, {GameKey("\x1b"), GameKey("q")}},
      {"Esc [ left waiting is dropped", {{0, '\x1b'}, {0.01, '['}}, {}},
      {"Alt and a letter left waiting",
       {{0, '\x1b'}, {0.01, 'N'}},
       {GameKey("\x1b"), GameKey("N")}},
      {"UTF-8 split", {{0, '\xE2'}, {0.5, '\x95'}, {0.9, '\x90'}}, {GameKey("\xCD")}},
  };
  for (const Case& c : cases) {
    KeyDecoder decoder({}, kDelay);
    for (auto [at, byte] : c.bytes) decoder.Feed(static_cast<std::uint8_t>(byte), at);
    decoder.Expire(100);
    std::vector<KeyEvent> events;
    while (decoder.HasEvent()) events.push_back(decoder.TakeEvent());
    EXPECT_EQ(Describe(events), Describe(c.want)) << "case " << c.name;
  }
}

// In a reply about a mode, 1 and 2 mean set and reset and 3 permanently set, so the terminal knows
// the mode and can use it. 0 means unknown and 4 permanently reset, so both count as unsupported.
// The "z" shows that the reply is consumed whole; the same kind of reply for another mode gives no
// event, as the reports test checks.
TEST(KeyDecoderTest, SynchronizedOutputAnswers) {
  struct Case {
    const char* bytes;
    bool supported;
  } cases[] = {
      {"\x1b[?2026;1$y", true},  {"\x1b[?2026;2$y", true},  {"\x1b[?2026;3$y", true},
      {"\x1b[?2026;0$y", false}, {"\x1b[?2026;4$y", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Decode(std::string(c.bytes) + "z")),
              Describe({{KeyEvent::Kind::kSyncOutput, {}, c.supported}, GameKey("z")}))
        << "case " << c.bytes + 1;
  }
}

// The variable is in milliseconds and the result in seconds, so "100" gives 0.1. Text that isn't
// wholly a number, a negative number, an empty value or none at all gives the default of 0.025.
// "0" is a valid setting and must not be mistaken for a failed conversion.
TEST(KeyDecoderTest, EscapeDelayFromTheEnvironment) {
  struct Case {
    const char* env;
    double want;
  } cases[] = {
      {nullptr, 0.025}, {"", 0.025},   {"100", 0.1},    {"0", 0.0},
      {"abc", 0.025},   {"-5", 0.025}, {"12ms", 0.025},
  };
  for (const Case& c : cases) {
    // Streaming a null character pointer is undefined, so the unset case is named by hand in the
    // message.
    EXPECT_DOUBLE_EQ(EscapeDelaySeconds(c.env), c.want) << "case " << (c.env ? c.env : "unset");
  }
}

}  // namespace
}  // namespace quintaro::terminal
