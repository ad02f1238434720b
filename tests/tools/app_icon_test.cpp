// The icon drawer: its area-average scaling, its PNG files, the card's place in each shape, the
// screens it pictures, and the committed icons and screenshots, which it must still make byte
// for byte.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app_icon/icon_picture.h"
#include "app_icon/png_writer.h"
#include "app_icon/screen_picture.h"
#include "platform/window/code_page_font.h"
#include "platform/window/vga_raster.h"
#include "platform/window/window_front_end.h"

namespace quintaro::icon {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const window::CodePageFont& IconFont() {
  return window::BakedFont();
}

TEST(Resample, AveragesTheAreaEachPixelCovers) {
  const std::uint32_t k = 0xFF000000u;
  struct Case {
    const char* what;
    Picture source;
    int width, height;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {"halved: each pixel the mean of two",
       {4, 1, {k | 0x000000, k | 0xFEFEFE, k | 0x102030, k | 0x102030}},
       2,
       1,
       {k | 0x7F7F7F, k | 0x102030}},
      {"doubled: each pixel repeated",
       {2, 1, {k | 0x0000AA, k | 0xAA0000}},
       4,
       2,
       {k | 0x0000AA, k | 0x0000AA, k | 0xAA0000, k | 0xAA0000, k | 0x0000AA, k | 0x0000AA,
        k | 0xAA0000, k | 0xAA0000}},
      {"3 to 2: the middle pixel split in halves",
       {3, 1, {k | 0x000000, k | 0x0000FF, k | 0x00FF00}},
       2,
       1,
       {k | 0x000055, k | 0x00AA55}},
      {"a square to one pixel, rounded to nearest",
       {2, 2, {k, k, k, k | 0x000003}},
       1,
       1,
       {k | 0x000001}},
  };
  for (const Case& c : cases) {
    const Picture out = Resample(c.source, c.width, c.height);
    EXPECT_EQ(out.width, c.width) << c.what;
    EXPECT_EQ(out.height, c.height) << c.what;
    EXPECT_EQ(out.pixels, c.expected) << c.what;
  }
}

// Reads back the PNG the writer makes: the chunks, their CRCs and the inflated rows.
TEST(EncodePng, WritesRgbRowsThatInflateBackToThePixels) {
  const std::vector<std::uint32_t> pixels = {0xFF102030, 0xFFFFFFFF, 0xFF000000,
                                             0xFFAA5500, 0xFF55FF55, 0xFF0000AA};
  const std::vector<std::uint8_t> png = EncodePng(pixels, 3, 2);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  const auto word = [&png](std::size_t at) {
    return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 |
           std::uint32_t{png[at + 2]} << 8 | png[at + 3];
  };
  std::vector<std::string> kinds;
  std::vector<std::uint8_t> header, data;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = word(at);
    const std::string kind(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    ASSERT_LE(at + 12 + length, png.size()) << kind;
    EXPECT_EQ(word(at + 8 + length), crc32(0L, png.data() + at + 4, length + 4)) << kind;
    const auto body = png.begin() + static_cast<std::ptrdiff_t>(at + 8);
    if (kind == "IHDR") header.assign(body, body + length);
    if (kind == "IDAT") data.insert(data.end(), body, body + length);
    kinds.push_back(kind);
    at += 12 + length;
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  EXPECT_EQ(header, (std::vector<std::uint8_t>{0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
  std::vector<std::uint8_t> rows(2 * (1 + 3 * 3));
  uLongf size = rows.size();
  ASSERT_EQ(uncompress(rows.data(), &size, data.data(), data.size()), Z_OK);
  EXPECT_EQ(size, rows.size());
  EXPECT_EQ(rows, (std::vector<std::uint8_t>{0, 0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                                             0, 0xAA, 0x55, 0,    0x55, 0xFF, 0x55, 0, 0, 0xAA}));
}

// The card's bounding box in an icon: every pixel that is not the table's green.
struct Box {
  int left, top, right, bottom;  // inclusive
};
Box CardBox(const Picture& icon) {
  Box box{icon.width, icon.height, -1, -1};
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if (icon.pixels[static_cast<std::size_t>(y * icon.width + x)] == window::kVgaPalette[2])
        continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

TEST(IconPicture, CentresTheCardAndKeepsAMaskableOneInsideTheSafeCircle) {
  const Picture card = CardPicture(IconFont());
  ASSERT_EQ(card.width, 99);
  ASSERT_EQ(card.height, 144);
  for (const IconFile& file : kIconFiles) {
    const Picture icon = IconPicture(card, file.size, file.shape);
    ASSERT_EQ(icon.width, file.size) << file.name;
    ASSERT_EQ(icon.height, file.size) << file.name;
    const Box box = CardBox(icon);
    const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
    EXPECT_LE(std::abs(box.left - (file.size - 1 - box.right)), 1)
        << file.name << ": centred across";
    EXPECT_LE(std::abs(box.top - (file.size - 1 - box.bottom)), 1) << file.name << ": centred down";
    EXPECT_NEAR(width * 144.0 / height, 99.0, 2.0) << file.name << ": the card's proportions";
    const double half = file.size / 2.0;
    const double corner = std::hypot(box.left - half, box.top - half);
    if (file.shape == IconShape::kMaskable) {
      EXPECT_LE(corner, 0.4 * file.size) << file.name << ": a corner outside the safe circle";
      EXPECT_GT(corner, 0.38 * file.size) << file.name << ": the card smaller than it may be";
    } else {
      EXPECT_EQ(height, file.size * 7 / 8) << file.name;
    }
  }
}

// Expects `folder` to hold exactly the files of `drawn` (name, picture), each byte for byte.
void ExpectFolderHolds(const std::filesystem::path& folder,
                       const std::vector<std::pair<std::string, Picture>>& drawn) {
  std::set<std::string> names;
  for (const auto& [name, picture] : drawn) {
    EXPECT_EQ(ReadBytes(folder / name), EncodePng(picture.pixels, picture.width, picture.height))
        << name << " differs from what app_icon draws: run app_icon data/icons data/screenshots";
    names.insert(name);
  }
  std::set<std::string> committed;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    committed.insert(entry.path().filename().string());
  }
  EXPECT_EQ(committed, names) << folder << " holds exactly the pictures the tool draws";
}

TEST(CommittedIcons, AreWhatTheToolDrawsFromTheBakedGlyphs) {
  const Picture card = CardPicture(IconFont());
  std::vector<std::pair<std::string, Picture>> drawn;
  for (const IconFile& file : kIconFiles) {
    drawn.emplace_back(file.name, IconPicture(card, file.size, file.shape));
  }
  ExpectFolderHolds(QUINTARO_ICONS, drawn);
}

TEST(ScreenPicture, IsTheWindowsFrameWithEachPixelASquare) {
  const Picture once = ScreenPicture(IconFont(), kScreenFiles[0].draw, 1);
  const Picture twice = ScreenPicture(IconFont(), kScreenFiles[0].draw, 2);
  ASSERT_EQ(once.width, window::kFrameWidth);
  ASSERT_EQ(once.height, window::kFrameHeight);
  ASSERT_EQ(twice.width, 2 * window::kFrameWidth);
  ASSERT_EQ(twice.height, 2 * window::kFrameHeight);
  int differing = 0;
  for (int y = 0; y < twice.height; ++y) {
    for (int x = 0; x < twice.width; ++x) {
      differing += twice.pixels[static_cast<std::size_t>(y * twice.width + x)] !=
                   once.pixels[static_cast<std::size_t>((y / 2) * once.width + x / 2)];
    }
  }
  EXPECT_EQ(differing, 0);
  // Each screen its own picture, with the colours of a drawn screen, not one blank.
  const Picture other = ScreenPicture(IconFont(), kScreenFiles[1].draw, 1);
  EXPECT_NE(once.pixels, other.pixels);
  EXPECT_GT(std::set<std::uint32_t>(once.pixels.begin(), once.pixels.end()).size(), 3U);
}

TEST(CommittedScreenshots, AreWhatTheToolDrawsFromTheBakedGlyphs) {
  std::vector<std::pair<std::string, Picture>> drawn;
  for (const ScreenFile& file : kScreenFiles) {
    drawn.emplace_back(file.name, ScreenPicture(IconFont(), file.draw, kScreenScale));
  }
  ExpectFolderHolds(QUINTARO_SCREENSHOTS, drawn);
}

}  // namespace
}  // namespace quintaro::icon
