// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// PNG encoding: the signature, IHDR, one IDAT of the deflated rows, IEND, each chunk with its CRC.
#include "app_icon/png_writer.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace quintaro::icon {
namespace {

// Builds a PNG in memory and writes bytes to disk. EncodePng checks the pixel count, lays out the
// rows as a filter byte and RGB triples, deflates them in one call and appends the chunks through
// PutChunk, IHDR first and IEND last as the format demands. Bad input or a zlib failure throws,
// while WriteFile reports failure by its result.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view kind,
              std::span<const std::uint8_t> body) {
  PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
  // The CRC covers the kind and the body but not the length, so the start is noted here. It is an
  // index because the inserts may move the buffer.
  const std::size_t kind_at = out.size();
  out.insert(out.end(), kind.begin(), kind.end());
  out.insert(out.end(), body.begin(), body.end());
  const uLong crc = crc32(0L, out.data() + kind_at, static_cast<uInt>(out.size() - kind_at));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(std::span<const std::uint32_t> argb, int width, int height) {
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  // A negative side has become a huge w or h above; the sign tests reject it before the product
  // counts.
  if (width <= 0 || height <= 0 || argb.size() != w * h) {
    throw std::invalid_argument("EncodePng: the pixels do not make a width x height picture");
  }
  std::vector<std::uint8_t> rows;
  // One filter byte and three bytes a pixel: a 2 x 2 picture takes 2 * (1 + 6) = 14.
  rows.reserve(h * (1 + 3 * w));
  for (std::size_t y = 0; y < h; ++y) {
    rows.push_back(0);  // filter: none
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint32_t p = argb[y * w + x];
      rows.insert(rows.end(), {static_cast<std::uint8_t>(p >> 16),
                               static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)});
    }
  }
  // The worst-case size, so the output fits; compress2 then replaces it with the true size, to
  // which the buffer is cut.
  uLongf deflated_size = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> deflated(deflated_size);
  if (compress2(deflated.data(), &deflated_size, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("EncodePng: zlib could not deflate the picture");
  }
  deflated.resize(deflated_size);

  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filter set 0, no interlace

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", deflated);
  PutChunk(png, "IEND", {});
  return png;
}

bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Binary mode keeps a platform that translates line ends from altering 0x0A bytes.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out.good();
}

}  // namespace quintaro::icon
