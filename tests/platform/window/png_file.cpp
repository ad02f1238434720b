// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Writing and reading PNG files through libpng's simplified interface.
#include "png_file.h"

#include <png.h>

namespace quintaro::window::testing {

// Converts between 32-bit pixels and the packed RGB bytes that libpng's simplified interface
// takes, one function for each direction. Alpha is dropped on writing and set to 0xFF on reading,
// so only opaque pictures survive the round trip unchanged.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& argb, int width,
              int height) {
  // The signs are tested first, since a negative int would turn into a huge size_t in the product.
  // Returning here comes before libpng opens the path, so no file is created.
  if (width <= 0 || height <= 0 ||
      argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  std::vector<std::uint8_t> rgb;
  rgb.reserve(argb.size() * 3);
  for (const std::uint32_t p : argb) {
    rgb.push_back(static_cast<std::uint8_t>(p >> 16));
    rgb.push_back(static_cast<std::uint8_t>(p >> 8));
    rgb.push_back(static_cast<std::uint8_t>(p));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const bool written =
      png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

bool ReadPng(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format must be set before PNG_IMAGE_SIZE, which computes the buffer's bytes from it: 16 x
  // 8 pixels of RGB need 384.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  // The outputs are assigned only from here on, so a failed read leaves the caller's values alone.
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  argb.resize(rgb.size() / 3);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    argb[i] = 0xFF000000u | static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
              static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  }
  return true;
}

}  // namespace quintaro::window::testing
