// Reading PSF1 and PSF2 fonts; every length is checked against the bytes actually there.
#include "platform/window/psf_font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "console/utf8.h"

namespace quintaro::window {
namespace {

// Turns a console font file, gzip-compressed or plain, into glyph bitmaps and a map from
// characters to glyph numbers. LoadPsfFontFile reads the whole file into memory and hands the
// bytes to ParsePsfFont, which picks the PSF1 or PSF2 reader by the leading bytes. Each reader
// fills the glyph dimensions first, then copies the bitmaps, then walks the Unicode table behind
// them, since each step needs the sizes found before it. A failure travels back as false with a
// message left through Fail, and the half-filled font is dropped.
constexpr std::size_t kMaxFileBytes = 16u << 20;  // far above any console font

// Returns false so that a caller can report and leave in one statement; a null `error` just loses
// the message.
bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// Puts the lowest byte first whatever the machine's own order: 72 B5 4A 86 gives 0x864AB572. The
// caller must have checked that four bytes exist at `at`.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The Unicode table of a PSF1 font: per glyph, 16-bit little-endian characters ended by 0xFFFF;
// 0xFFFE opens the glyph's character sequences, which a cell-by-cell screen has no use for.
bool ReadPsf1Table(std::span<const std::uint8_t> table, PsfFont& font, std::string* error) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequences = false;
    for (;;) {
      // Both bytes must be there, so an odd byte left at the end counts as a cut table.
      if (at + 2 > table.size()) return Fail(error, "the Unicode table is cut short");
      const auto ch = static_cast<char32_t>(table[at] | table[at + 1] << 8);
      at += 2;
      if (ch == 0xFFFF) break;
      // The flag lasts until the glyph's 0xFFFF: what follows is still read, to find that end, but
      // no longer mapped.
      if (ch == 0xFFFE) {
        in_sequences = true;
      } else if (!in_sequences) {
        font.glyph_of.emplace(ch, glyph);
      }
    }
  }
  return true;
}

// The Unicode table of a PSF2 font: per glyph, UTF-8 characters ended by 0xFF; 0xFE opens the
// glyph's character sequences.
bool ReadPsf2Table(std::span<const std::uint8_t> table, PsfFont& font, std::string* error) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequences = false;
    for (;;) {
      if (at >= table.size()) return Fail(error, "the Unicode table is cut short");
      // Neither 0xFF nor 0xFE can occur in well-formed UTF-8, so testing for them before decoding
      // cannot mistake part of a character for a marker.
      if (table[at] == 0xFF) {
        ++at;
        break;
      }
      if (table[at] == 0xFE) {
        in_sequences = true;
        ++at;
        continue;
      }
      // Decoding moves `at` past the character, so it must run even inside sequences, where the
      // result is not mapped.
      const auto ch = DecodeUtf8(table, at);
      if (!ch) return Fail(error, "the Unicode table holds a malformed character");
      if (!in_sequences) font.glyph_of.emplace(*ch, glyph);
    }
  }
  return true;
}

// Needs the font's height, width and glyph count already set. On success the bitmaps end inside
// `bytes`, which lets the callers take the rest as the table without another check.
bool ReadBitmaps(std::span<const std::uint8_t> bytes, std::size_t at, PsfFont& font,
                 std::string* error) {
  const std::size_t size = static_cast<std::size_t>(font.glyph_count) *
                           static_cast<std::size_t>(font.height * font.bytes_per_row());
  if (at + size > bytes.size()) return Fail(error, "the glyph bitmaps are cut short");
  font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
  return true;
}

bool ParsePsf1(std::span<const std::uint8_t> bytes, PsfFont& font, std::string* error) {
  if (bytes.size() < 4) return Fail(error, "the header is cut short");
  const std::uint8_t mode = bytes[2];
  constexpr std::uint8_t k512Glyphs = 0x01, kHasTable = 0x02, kHasSequences = 0x04;
  font.width = 8;
  font.height = bytes[3];
  // With 512 glyphs of 16 one-byte rows, the bitmaps take 8192 bytes and the table starts at 8196.
  font.glyph_count = (mode & k512Glyphs) ? 512 : 256;
  if (font.height == 0) return Fail(error, "the glyphs have no height");
  if (!ReadBitmaps(bytes, 4, font, error)) return false;
  // Either flag is enough, as both kinds of entry live in the same table.
  if (!(mode & (kHasTable | kHasSequences))) return Fail(error, "the font has no Unicode table");
  return ReadPsf1Table(bytes.subspan(4 + font.bitmaps.size()), font, error);
}

bool ParsePsf2(std::span<const std::uint8_t> bytes, PsfFont& font, std::string* error) {
  if (bytes.size() < 32) return Fail(error, "the header is cut short");
  const std::uint32_t header_size = ReadU32(bytes, 8), flags = ReadU32(bytes, 12),
                      length = ReadU32(bytes, 16), char_size = ReadU32(bytes, 20),
                      height = ReadU32(bytes, 24), width = ReadU32(bytes, 28);
  constexpr std::uint32_t kHasTable = 0x01, kMaxSide = 64, kMaxGlyphs = 65536;
  // The bitmaps start where the header says it ends, so a header longer than the 32 bytes read
  // here is skipped over.
  if (header_size < 32 || header_size > bytes.size()) return Fail(error, "bad header size");
  // These limits come before the conversions to int and the size arithmetic below, which keeps
  // both within range.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    return Fail(error, "unusable glyph size");
  }
  if (length == 0 || length > kMaxGlyphs) return Fail(error, "unusable glyph count");
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  font.glyph_count = static_cast<int>(length);
  // The font states its bytes per glyph separately; a different value would make every glyph after
  // the first be read from the wrong place.
  if (char_size != height * static_cast<std::uint32_t>(font.bytes_per_row())) {
    return Fail(error, "the glyph size does not match the glyph dimensions");
  }
  if (!ReadBitmaps(bytes, header_size, font, error)) return false;
  if (!(flags & kHasTable)) return Fail(error, "the font has no Unicode table");
  return ReadPsf2Table(bytes.subspan(header_size + font.bitmaps.size()), font, error);
}

}  // namespace

// The leftmost pixel is the highest bit of a row's first byte: x = 10 reads the second byte,
// shifted right by 5. Nothing is range-checked, so the glyph and both coordinates must lie within
// the font.
bool PsfFont::Pixel(int glyph, int x, int y) const {
  const std::size_t row = static_cast<std::size_t>((glyph * height + y) * bytes_per_row() + x / 8);
  return (bitmaps[row] >> (7 - x % 8)) & 1;
}

std::optional<PsfFont> ParsePsfFont(std::span<const std::uint8_t> bytes, std::string* error) {
  PsfFont font;
  bool ok;
  if (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    ok = ParsePsf1(bytes, font, error);
  } else if (bytes.size() >= 4 && ReadU32(bytes, 0) == 0x864AB572) {
    ok = ParsePsf2(bytes, font, error);
  } else {
    ok = Fail(error, "not a PSF font");
  }
  if (!ok) return std::nullopt;
  return font;
}

// What went wrong in reading a compressed font, in the game's words: zlib's own messages speak
// of its stream's insides.
std::string GzipFailure(int status, int read_errno) {
  switch (status) {
    case Z_ERRNO:
      return std::strerror(read_errno);
    case Z_BUF_ERROR:
      return "the gzip file is cut short";
    case Z_MEM_ERROR:
      return std::strerror(ENOMEM);
    default:
      return "not a valid gzip file";
  }
}

std::optional<PsfFont> LoadPsfFontFile(const std::string& path, std::string* error) {
  // Opened without waiting, so a FIFO or a device cannot hold the game, and checked on the open
  // file itself, so what is read is what was checked.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  // Zeroed so that, if fstat fails, the mode tested for the message below is not a directory's.
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    Fail(error,
         path + ": " + (S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file"));
    close(fd);
    return std::nullopt;
  }
  // Waiting was only unwanted while the kind of file was unknown; reads of a regular file go back
  // to blocking mode.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // gzread passes a file that is not compressed through unchanged.
  gzFile file = gzdopen(fd, "rb");
  if (!file) {
    Fail(error, path + ": cannot read");
    close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[16384];
  int got;
  // The limit counts unpacked bytes, so a small compressed file cannot grow without bound. Exactly
  // 16 MiB passes; one more chunk takes the size over and ends the loop.
  while ((got = gzread(file, chunk, sizeof chunk)) > 0 && bytes.size() <= kMaxFileBytes) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  // Saved at once, because the zlib calls below may change errno.
  const int read_errno = errno;
  int status = Z_OK;
  gzerror(file, &status);
  // A compressed file cut short can still yield bytes and no negative count, so the stream's
  // status is checked as well.
  const bool read_failed = got < 0 || (status != Z_OK && status != Z_STREAM_END);
  // Closes `fd` too, which the gzFile took over when gzdopen succeeded.
  gzclose(file);
  if (read_failed) {
    Fail(error, path + ": " + GzipFailure(status, read_errno));
    return std::nullopt;
  }
  if (bytes.size() > kMaxFileBytes) {
    Fail(error, path + ": too large for a font");
    return std::nullopt;
  }
  std::string parse_error;
  auto font = ParsePsfFont(bytes, &parse_error);
  if (!font) Fail(error, path + ": " + parse_error);
  return font;
}

}  // namespace quintaro::window
