// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Reading PSF1 and PSF2 fonts; every length is checked against the bytes actually there.
#include "platform/text_screen/psf_font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "console/utf8.h"

namespace quintaro::text_screen {
namespace {

constexpr std::size_t kMaxFileBytes = 16u << 20;  // far above any console font

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The Unicode table of a PSF1 font: per glyph, 16-bit little-endian characters ended by 0xFFFF;
// 0xFFFE opens the glyph's character sequences, which a cell-by-cell screen has no use for.
Result<void> ReadPsf1Table(std::span<const std::uint8_t> table, PsfFont& font) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequences = false;
    for (;;) {
      if (at + 2 > table.size()) return Failure{"the Unicode table is cut short"};
      const auto ch = static_cast<char32_t>(table[at] | table[at + 1] << 8);
      at += 2;
      if (ch == 0xFFFF) break;
      if (ch == 0xFFFE) {
        in_sequences = true;
      } else if (!in_sequences) {
        font.glyph_of.emplace(ch, glyph);
      }
    }
  }
  return {};
}

// The Unicode table of a PSF2 font: per glyph, UTF-8 characters ended by 0xFF; 0xFE opens the
// glyph's character sequences.
Result<void> ReadPsf2Table(std::span<const std::uint8_t> table, PsfFont& font) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequences = false;
    for (;;) {
      if (at >= table.size()) return Failure{"the Unicode table is cut short"};
      if (table[at] == 0xFF) {
        ++at;
        break;
      }
      if (table[at] == 0xFE) {
        in_sequences = true;
        ++at;
        continue;
      }
      const auto ch = DecodeUtf8(table, at);
      if (!ch) return Failure{"the Unicode table holds a malformed character"};
      if (!in_sequences) font.glyph_of.emplace(*ch, glyph);
    }
  }
  return {};
}

Result<void> ReadBitmaps(std::span<const std::uint8_t> bytes, std::size_t at, PsfFont& font) {
  const std::size_t size = static_cast<std::size_t>(font.glyph_count) *
                           static_cast<std::size_t>(font.height * font.bytes_per_row());
  if (at + size > bytes.size()) return Failure{"the glyph bitmaps are cut short"};
  font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
  return {};
}

Result<void> ParsePsf1(std::span<const std::uint8_t> bytes, PsfFont& font) {
  if (bytes.size() < 4) return Failure{"the header is cut short"};
  const std::uint8_t mode = bytes[2];
  constexpr std::uint8_t k512Glyphs = 0x01, kHasTable = 0x02, kHasSequences = 0x04;
  font.width = 8;
  font.height = bytes[3];
  font.glyph_count = (mode & k512Glyphs) ? 512 : 256;
  if (font.height == 0) return Failure{"the glyphs have no height"};
  if (Result<void> read = ReadBitmaps(bytes, 4, font); !read) return read;
  if (!(mode & (kHasTable | kHasSequences))) return Failure{"the font has no Unicode table"};
  return ReadPsf1Table(bytes.subspan(4 + font.bitmaps.size()), font);
}

Result<void> ParsePsf2(std::span<const std::uint8_t> bytes, PsfFont& font) {
  if (bytes.size() < 32) return Failure{"the header is cut short"};
  const std::uint32_t header_size = ReadU32(bytes, 8), flags = ReadU32(bytes, 12),
                      length = ReadU32(bytes, 16), char_size = ReadU32(bytes, 20),
                      height = ReadU32(bytes, 24), width = ReadU32(bytes, 28);
  constexpr std::uint32_t kHasTable = 0x01, kMaxSide = 64, kMaxGlyphs = 65536;
  if (header_size < 32 || header_size > bytes.size()) return Failure{"bad header size"};
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    return Failure{"unusable glyph size"};
  }
  if (length == 0 || length > kMaxGlyphs) return Failure{"unusable glyph count"};
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  font.glyph_count = static_cast<int>(length);
  if (char_size != height * static_cast<std::uint32_t>(font.bytes_per_row())) {
    return Failure{"the glyph size does not match the glyph dimensions"};
  }
  if (Result<void> read = ReadBitmaps(bytes, header_size, font); !read) return read;
  if (!(flags & kHasTable)) return Failure{"the font has no Unicode table"};
  return ReadPsf2Table(bytes.subspan(header_size + font.bitmaps.size()), font);
}

}  // namespace

bool PsfFont::Pixel(int glyph, int x, int y) const {
  const std::size_t row = static_cast<std::size_t>((glyph * height + y) * bytes_per_row() + x / 8);
  return (bitmaps[row] >> (7 - x % 8)) & 1;
}

Result<PsfFont> ParsePsfFont(std::span<const std::uint8_t> bytes) {
  PsfFont font;
  Result<void> parsed = Failure{"not a PSF font"};
  if (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    parsed = ParsePsf1(bytes, font);
  } else if (bytes.size() >= 4 && ReadU32(bytes, 0) == 0x864AB572) {
    parsed = ParsePsf2(bytes, font);
  }
  if (!parsed) return Failure{parsed.error()};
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

Result<PsfFont> LoadPsfFontFile(const std::string& path) {
  // Opened without waiting, so a FIFO or a device cannot hold the game, and checked on the open
  // file itself, so what is read is what was checked.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return Failure{path + ": " + std::strerror(errno)};
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Failure{path + ": " +
                   (S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file")};
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // gzread passes a file that is not compressed through unchanged.
  gzFile file = gzdopen(fd, "rb");
  if (!file) {
    close(fd);
    return Failure{path + ": cannot read"};
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[16384];
  int got;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0 && bytes.size() <= kMaxFileBytes) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  const int read_errno = errno;
  int status = Z_OK;
  gzerror(file, &status);
  const bool read_failed = got < 0 || (status != Z_OK && status != Z_STREAM_END);
  gzclose(file);
  if (read_failed) {
    return Failure{path + ": " + GzipFailure(status, read_errno)};
  }
  if (bytes.size() > kMaxFileBytes) {
    return Failure{path + ": too large for a font"};
  }
  Result<PsfFont> font = ParsePsfFont(bytes);
  if (!font) return Failure{path + ": " + font.error()};
  return font;
}

}  // namespace quintaro::text_screen
