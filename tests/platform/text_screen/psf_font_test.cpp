// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The PSF loader against fonts made by the test: headers, Unicode tables, gzip, damaged files.
#include "platform/text_screen/psf_font.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/text_screen/code_page_font.h"
#include "platform/text_screen/font_file.h"
#include "psf_fixture.h"

namespace quintaro::text_screen {
namespace {

using testing::FixtureGlyph;
using testing::MakePsf1;
using testing::MakePsf2;

// Feeds PSF1 and PSF2 fonts built in memory or written to disk through three stages: parsing
// bytes, loading a plain or gzip file, and mapping Unicode characters to the 256 code page cells.
// Damaged input is made by patching or cutting a good font at known offsets, and the returned
// error text is checked along with the refusal. The FontFiles fixture gives the file tests a
// directory of their own. The last tests look at the baked font itself, for distinct glyphs and
// for agreement with the console font it came from.
const std::vector<std::uint8_t> kBar(16, 0x18);  // a vertical bar, two pixels wide
const std::vector<std::uint8_t> kTop = {0xFF};   // the top row lit, the rest blank

// Glyph 0 blank, glyph 1 for "A" and "Ä"-as-a-sequence, glyph 2 for the double line and a
// character outside the 16-bit range (PSF2 only), glyph 3 listed twice for "A" (first one wins).
std::vector<FixtureGlyph> TableGlyphs(bool astral) {
  // The position in this list is the glyph number the tests expect back, so a new glyph belongs at
  // the end. An empty bitmap or a short one such as kTop stands for blank rows.
  std::vector<FixtureGlyph> glyphs = {
      {{}, {U' '}, {}},
      {kBar, {U'A'}, {{U'A', U'\u0308'}}},
      {kTop, {U'\u2550'}, {}},
      {{}, {U'A', U'B'}, {}},
  };
  // Appended to glyph 2, so the double line and this character share one bitmap. PSF1 tables hold
  // 16-bit units, which is why only the PSF2 callers pass true.
  if (astral) glyphs[2].chars.push_back(U'\U0001F0A1');
  return glyphs;
}

// PSF1 has no free glyph count: it is 256, or 512 in the wide mode, even though four glyphs are
// supplied here. PSF2 stores its count, so the same list gives exactly 4.
TEST(PsfFont, ReadsHeaderBitmapsAndUnicodeTableOfBothVersions) {
  struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int glyph_count;
    bool astral;
  } cases[] = {
      {"psf1", MakePsf1(TableGlyphs(false), 16), 256, false},
      {"psf1 512", MakePsf1(TableGlyphs(false), 16, /*wide=*/true), 512, false},
      {"psf2", MakePsf2(TableGlyphs(true), 8, 16), 4, true},
  };
  for (const auto& c : cases) {
    auto font = ParsePsfFont(c.bytes);
    ASSERT_TRUE(font) << "case " << c.name << ": " << font.error();
    EXPECT_EQ(font->width, 8) << "case " << c.name;
    EXPECT_EQ(font->height, 16) << "case " << c.name;
    EXPECT_EQ(font->glyph_count, c.glyph_count) << "case " << c.name;
    EXPECT_EQ(font->glyph_of.at(U'A'), 1) << "case " << c.name;
    // Glyph 3 lists both "A" and "B". Losing "A" to glyph 1 must not cost it "B" as well.
    EXPECT_EQ(font->glyph_of.at(U'B'), 3) << "case " << c.name;
    EXPECT_EQ(font->glyph_of.at(U'\u2550'), 2) << "case " << c.name;
    // The combining mark occurs only inside glyph 1's sequence. Taking sequence members as single
    // characters would map it to a glyph that draws something else.
    EXPECT_FALSE(font->glyph_of.contains(U'\u0308')) << "case " << c.name << ": sequence taken";
    EXPECT_EQ(font->glyph_of.contains(U'\U0001F0A1'), c.astral) << "case " << c.name;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The highest bit is the leftmost pixel: 0x18 is 00011000, so columns 3 and 4 are lit in
        // every row.
        EXPECT_EQ(font->Pixel(1, x, y), x == 3 || x == 4) << "case " << c.name;
        EXPECT_EQ(font->Pixel(2, x, y), y == 0) << "case " << c.name;
      }
    }
  }
}

TEST(PsfFont, ReadsWideGlyphRows) {
  // A 10-pixel-wide glyph keeps two bytes per row; pixel 9 is in the second byte's second bit.
  auto bytes = MakePsf2({{{0x80, 0x40}, {U'x'}, {}}}, 10, 1);
  auto font = ParsePsfFont(bytes);
  ASSERT_TRUE(font) << font.error();
  // Rows are padded to whole bytes, so 10 pixels need 2 bytes. Column 9 is then bit 6 of the
  // second byte, which is 0x40.
  EXPECT_EQ(font->bytes_per_row(), 2);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(font->Pixel(0, x, 0), x == 0 || x == 9) << "x " << x;
}

// Overwrites four bytes at the given offset with v, lowest byte first, as PSF2 headers store
// numbers. The vector is taken by value, so the caller's font stays intact for the next case. The
// offset is not checked: at + 4 must not exceed the size.
std::vector<std::uint8_t> WithU32(std::vector<std::uint8_t> bytes, std::size_t at,
                                  std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  return bytes;
}

// Each case spoils one thing in a font that is otherwise good, so the message shows which check
// caught it. The PSF2 offsets patched below are 8 for the header size, 16 for the glyph count, 20
// for the bytes per glyph, 24 for the height and 28 for the width.
TEST(PsfFont, RejectsMalformedFonts) {
  const auto psf2 = MakePsf2(TableGlyphs(false), 8, 16);
  auto bad_utf8 = psf2;
  // The offset is 96: a 32-byte header and four bitmaps of 16 bytes. That is the first byte of the
  // Unicode table, where glyph 0 lists its space.
  bad_utf8[32 + 4 * 16] = 0xC3;  // a lead byte followed by the blank's end marker
  auto overlong = psf2;
  overlong[32 + 4 * 16] = 0xC0;  // an overlong form of an ASCII character
  // The second byte goes in at 97, ahead of the end marker. C0 A0 decodes to 0x20, the same space
  // in two bytes where UTF-8 allows only the one-byte form.
  overlong.insert(overlong.begin() + 32 + 4 * 16 + 1, 0xA0);
  struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
  } cases[] = {
      {"empty", {}, "not a PSF font"},
      {"bad magic", {0x36, 0x05, 0x02, 0x10}, "not a PSF font"},
      {"psf1 header cut", {0x36, 0x04, 0x02}, "header is cut short"},
      {"psf1 no height", {0x36, 0x04, 0x02, 0x00}, "no height"},
      {"psf1 no table", MakePsf1(TableGlyphs(false), 16, false, /*with_table=*/false),
       "no Unicode table"},
      {"psf2 no table", MakePsf2(TableGlyphs(false), 8, 16, /*with_table=*/false),
       "no Unicode table"},
      {"psf2 header size too small", WithU32(psf2, 8, 16), "bad header size"},
      {"psf2 header size past the end", WithU32(psf2, 8, 1u << 30), "bad header size"},
      {"psf2 no glyphs", WithU32(psf2, 16, 0), "glyph count"},
      {"psf2 too many glyphs", WithU32(psf2, 16, 1u << 31), "glyph count"},
      {"psf2 glyph size mismatch", WithU32(psf2, 20, 15), "does not match"},
      {"psf2 zero width", WithU32(psf2, 28, 0), "glyph size"},
      {"psf2 huge height", WithU32(psf2, 24, 1u << 20), "glyph size"},
      {"psf2 bad utf-8", bad_utf8, "malformed"},
      {"psf2 overlong utf-8", overlong, "malformed"},
  };
  for (const auto& c : cases) {
    const auto font = ParsePsfFont(c.bytes);
    ASSERT_FALSE(font) << "case " << c.name;
    // Only a fragment of the message is matched, so the wording around it may change without
    // touching this table.
    EXPECT_NE(font.error().find(c.message), std::string::npos)
        << "case " << c.name << ": " << font.error();
  }
}

// Cuts each file at every length from 0 to one byte short of whole, so the cut falls in the
// header, the bitmaps and the Unicode table in turn. A length check left out at one of those
// places would let a prefix through or read past the span.
TEST(PsfFont, RejectsEveryTruncationOfAValidFile) {
  const std::vector<std::uint8_t> files[] = {MakePsf1(TableGlyphs(false), 16),
                                             MakePsf2(TableGlyphs(true), 8, 16)};
  for (const auto& file : files) {
    // The whole file must parse first. Otherwise a broken fixture would make every refusal below
    // pass for the wrong reason.
    ASSERT_TRUE(ParsePsfFont(file));
    for (std::size_t size = 0; size < file.size(); ++size) {
      const auto font = ParsePsfFont(std::span(file.data(), size));
      ASSERT_FALSE(font) << "size " << size;
      EXPECT_FALSE(font.error().empty()) << "size " << size;
    }
  }
}

// Gives each test a temporary directory, made before the body and removed after it, and helpers
// that write bytes there and return the full path.
class FontFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests that run at the same time in separate
    // processes out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("quintaro_psf_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  // Runs after a failed ASSERT too, so files, directories and the FIFO made by a test do not stay
  // behind.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string WritePlain(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    auto path = (dir_ / name).string();
    // The stream is a temporary that closes at the end of this statement, so the bytes are flushed
    // before the path is handed to a loader.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::string WriteGzip(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    auto path = (dir_ / name).string();
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing writes out the remaining compressed data and the gzip trailer. The file is complete
    // only after this call, so it must come before the path is returned.
    gzclose(file);
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(FontFiles, ReadsPlainAndGzipFilesAlike) {
  const auto bytes = MakePsf2(TableGlyphs(true), 8, 16);
  for (const auto& path : {WritePlain("font.psf", bytes), WriteGzip("font.psf.gz", bytes)}) {
    auto font = LoadPsfFontFile(path);
    ASSERT_TRUE(font) << path << ": " << font.error();
    EXPECT_EQ(font->glyph_of.at(U'\u2550'), 2) << path;
    // The bitmaps are compared with a parse of the same bytes in memory, so decompression must
    // neither lose nor add anything.
    EXPECT_EQ(font->bitmaps, ParsePsfFont(bytes)->bitmaps) << path;
  }
}

// An error from the loader has to start with the path, a colon and a space, and name the path just
// once, whichever layer noticed the problem.
TEST_F(FontFiles, RejectsMissingTruncatedAndCorruptFilesWithTheirName) {
  const auto bytes = MakePsf1(TableGlyphs(false), 16);
  const auto whole = WriteGzip("whole.psf.gz", bytes);
  std::ifstream in(whole, std::ios::binary);
  std::vector<char> gz((std::istreambuf_iterator<char>(in)), {});
  const std::vector<std::uint8_t> half(gz.begin(), gz.begin() + static_cast<long>(gz.size() / 2));
  std::vector<std::uint8_t> corrupt(gz.begin(), gz.end());
  // A gzip file ends in eight bytes, four of CRC-32 and then four of length. The sixth byte from
  // the end is therefore the third byte of the CRC, and the compressed data stays intact.
  corrupt[corrupt.size() - 6] ^= 0xFF;  // the stored checksum no longer matches
  const std::string fifo = (dir_ / "fifo.psf").string();
  // An ordinary blocking open of a FIFO for reading waits until somebody opens it for writing.
  // Nobody does here, so a loader that opened it that way would hang the test instead of failing
  // it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string cases[] = {
      (dir_ / "absent.psf.gz").string(),
      WritePlain("half.psf.gz", half),
      WritePlain("corrupt.psf.gz", corrupt),
      WritePlain("cut.psf", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)),
      dir_.string(),
      fifo,  // refused at once, not waited on for a writer
  };
  for (const auto& path : cases) {
    const auto font = LoadPsfFontFile(path);
    ASSERT_FALSE(font) << path;
    const std::string& error = font.error();
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test. The next check looks from position 1 on, where a second copy of the path would
    // be found.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << path << ": " << error;
    EXPECT_EQ(error.find(path, 1), std::string::npos) << "the path named twice: " << error;
  }
  const auto directory = LoadPsfFontFile(dir_.string());
  ASSERT_FALSE(directory);
  EXPECT_EQ(directory.error(), dir_.string() + ": Is a directory");
}

// The whole message is compared here, not just its start. Data that ends too early and data that
// is wrong have to be told apart.
TEST_F(FontFiles, BrokenGzipFilesAreNamedInOurWords) {
  const auto whole = WriteGzip("whole.psf.gz", MakePsf1(TableGlyphs(false), 16));
  std::ifstream in(whole, std::ios::binary);
  const std::vector<std::uint8_t> gz((std::istreambuf_iterator<char>(in)), {});
  constexpr std::size_t kHeader = 10;  // the gzip header before the compressed data
  std::vector<std::uint8_t> bad_check = gz, bad_data = gz;
  bad_check[bad_check.size() - 6] ^= 0xFF;
  // The low three bits of 0xFF mark a final deflate block of type 3, a reserved type.
  // Decompression therefore fails on the first block, before the checksum matters.
  std::fill(bad_data.begin() + kHeader, bad_data.end(), std::uint8_t{0xFF});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* want;
  } cases[] = {
      {"cut in half",
       {gz.begin(), gz.begin() + static_cast<long>(gz.size() / 2)},
       "the gzip file is cut short"},
      {"header only", {gz.begin(), gz.begin() + kHeader}, "the gzip file is cut short"},
      {"checksum wrong", bad_check, "not a valid gzip file"},
      {"compressed data garbled", bad_data, "not a valid gzip file"},
  };
  for (const Case& c : cases) {
    const std::string path = WritePlain(std::string(c.name) + ".psf.gz", c.bytes);
    const auto font = LoadPsfFontFile(path);
    ASSERT_FALSE(font) << c.name;
    EXPECT_EQ(font.error(), path + ": " + c.want) << "case " << c.name;
  }
}

// The mapped rows must equal the fixture's bitmap for each code, found through the font's Unicode
// table. Code 0 is left out of the loop because it stays empty whatever the font holds.
TEST(CodePageFont, PicksGlyphsByCharacterNotByPosition) {
  auto psf = ParsePsfFont(testing::MakeCodePageFixture());
  ASSERT_TRUE(psf) << psf.error();
  auto font = MapCodePage(*psf);
  ASSERT_TRUE(font) << font.error();
  EXPECT_TRUE(font->missing.empty());
  for (int code = 1; code < 256; ++code) {
    const auto expected = testing::FixtureBitmap(code);
    const auto& rows = font->rows[static_cast<std::size_t>(code)];
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), expected.begin())) << "code " << code;
  }
  for (auto row : font->rows[0]) EXPECT_EQ(row, 0) << "code 0 is an empty cell";
}

// A code without a glyph is listed as missing even when the replacement glyph is drawn for it, so
// the count is 254 in both cases. Code 0xCD, the double line, stands for the missing ones: its row
// is 0xFF from the solid glyph, or 0x00 when there is no replacement.
TEST(CodePageFont, DrawsMissingCodesWithTheReplacementGlyphOrBlank) {
  const std::vector<std::uint8_t> solid(16, 0xFF);
  struct {
    const char* name;
    std::vector<FixtureGlyph> glyphs;
    std::uint8_t row_of_missing;
  } cases[] = {
      {"with replacement", {{kBar, {U'A'}, {}}, {solid, {U'\uFFFD'}, {}}}, 0xFF},
      {"without", {{kBar, {U'A'}, {}}}, 0x00},
  };
  for (const auto& c : cases) {
    auto font = MapCodePage(*ParsePsfFont(MakePsf2(c.glyphs, 8, 16)));
    ASSERT_TRUE(font) << "case " << c.name;
    EXPECT_EQ(font->rows['A'][5], 0x18) << "case " << c.name;
    EXPECT_EQ(font->rows[0xCD][5], c.row_of_missing) << "case " << c.name;
    EXPECT_EQ(font->missing.size(), 254u) << "case " << c.name;  // all but 0 and "A"
  }
}

// The sizes are wrong in height only, in width only and in both. The parser accepts all three, so
// the 8 x 16 limit belongs to MapCodePage and other users of the parser are not bound by it.
TEST(CodePageFont, RejectsGlyphsOfAnotherSize) {
  for (auto [w, h] : {std::pair{8, 14}, std::pair{9, 16}, std::pair{16, 32}}) {
    auto psf = ParsePsfFont(MakePsf2({{{}, {U'A'}, {}}}, w, h));
    ASSERT_TRUE(psf);
    const auto font = MapCodePage(*psf);
    ASSERT_FALSE(font) << w << "x" << h;
    EXPECT_NE(font.error().find("needs 8 x 16"), std::string::npos) << font.error();
  }
}

TEST_F(FontFiles, IsTheBakedFontUnlessAFileIsGiven) {
  const auto baked = LoadCodePageFont("");
  ASSERT_TRUE(baked) << baked.error();
  EXPECT_EQ(baked->rows, BakedFont().rows);
  const auto given = LoadCodePageFont(WritePlain("font.psf", testing::MakeCodePageFixture()));
  ASSERT_TRUE(given) << given.error();
  // The fixture must differ from the baked font, or the test could not tell whether the given file
  // was used at all.
  EXPECT_NE(given->rows, BakedFont().rows);
  const auto fixture_a = testing::FixtureBitmap('A');
  EXPECT_TRUE(std::equal(fixture_a.begin(), fixture_a.end(), given->rows['A'].begin()));
  const std::string missing = (dir_ / "none.psf").string();
  // A path that cannot be read gives an error naming it. Falling back to the baked font would hide
  // a mistyped path.
  const auto absent = LoadCodePageFont(missing);
  ASSERT_FALSE(absent) << "a font asked for is never replaced";
  EXPECT_NE(absent.error().find(missing), std::string::npos) << absent.error();
}

// Every code the game shows, and every printable ASCII character, has a glyph of its own in the
// baked font: lit somewhere, and unlike any other's.
TEST(BakedFont, DrawsEveryCodeTheGameShowsWithAGlyphOfItsOwn) {
  std::vector<int> codes = {3,   4,   5,   6,   176, 178, 179, 186, 187,
                            188, 191, 192, 196, 200, 201, 205, 217, 218};
  // Adds the 94 characters from 33 to 126. Space is left out because it is blank, and is checked
  // with the other blank codes at the end.
  for (int code = 33; code < 127; ++code) codes.push_back(code);
  const auto& rows = BakedFont().rows;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const auto& glyph = rows[static_cast<std::size_t>(codes[i])];
    // Counts rows equal to 0. A count of kGlyphHeight means that no row has a lit pixel.
    EXPECT_NE(std::count(glyph.begin(), glyph.end(), 0), kGlyphHeight) << "code " << codes[i];
    // Compares with earlier entries only, so each pair is checked once and no glyph is compared
    // with itself. A code listed twice above would fail here.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(glyph, rows[static_cast<std::size_t>(codes[j])])
          << "codes " << codes[i] << " and " << codes[j];
    }
  }
  for (int code : {0, 32, 255}) {
    const auto& blank = rows[static_cast<std::size_t>(code)];
    EXPECT_EQ(std::count(blank.begin(), blank.end(), 0), kGlyphHeight) << "code " << code;
  }
}

// The baked table is what tools/web_font makes of console-setup's font, where it is installed.
TEST(BakedFont, IsTheConsoleFontItWasBakedFrom) {
  const char* kSource = "/usr/share/consolefonts/FullGreek-VGA16.psf.gz";
  // The check needs a font from the system, so a machine without it reports a skip rather than a
  // failure.
  if (!std::filesystem::exists(kSource)) GTEST_SKIP() << kSource << " is not installed";
  const auto font = LoadCodePageFont(kSource);
  ASSERT_TRUE(font) << font.error();
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(font->rows[static_cast<std::size_t>(code)],
              BakedFont().rows[static_cast<std::size_t>(code)])
        << "code " << code << " (bake it again with tools/web_font)";
  }
}

}  // namespace
}  // namespace quintaro::text_screen
