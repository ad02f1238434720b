// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The icon drawer: its area-average scaling, its PNG files, the card's place in each shape, the
// screens it pictures, and the committed icons and screenshots, which it must still make byte
// for byte.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app_icon/icon_picture.h"
#include "app_icon/pixel_icon.h"
#include "app_icon/png_writer.h"
#include "app_icon/screen_picture.h"
#include "platform/text_screen/code_page_font.h"
#include "platform/text_screen/vga_raster.h"

namespace quintaro::icon {
namespace {

// Checks the icon drawer from its parts up to its committed output. Small pictures worked out by
// hand test the scaling and the PNG encoding; the card, the pixel icons, the SVG and a screen are
// then drawn with the baked glyphs and measured pixel by pixel. Last, the listed icons and
// screenshots are redrawn in memory, as main.cpp does, and compared with their folders through
// ExpectFolderHolds. A file that cannot be opened reads as no bytes, so it shows up there as a
// difference. Each test draws what it needs, so none relies on another having run.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// main.cpp draws with the same font; the byte-for-byte tests hold only while both do.
const text_screen::CodePageFont& IconFont() {
  return text_screen::BakedFont();
}

// In the 3 to 2 case each source pixel weighs 2 and each target pixel 3. The first target takes 2
// of black and 1 of blue, 255 / 3 = 0x55; the second 1 of blue and 2 of green, giving 0x55 and
// 0xAA. The square's blue is 3 / 4, rounded as (3 + 2) / 4 = 1.
TEST(Resample, AveragesTheAreaEachPixelCovers) {
  // Resample averages only the three colour bytes and sets the alpha to FF itself, so every
  // expected pixel carries it.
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
  // 0xFF102030 has three different colour bytes, so a swapped channel order would show in the
  // rows.
  const std::vector<std::uint32_t> pixels = {0xFF102030, 0xFFFFFFFF, 0xFF000000,
                                             0xFFAA5500, 0xFF55FF55, 0xFF0000AA};
  const std::vector<std::uint8_t> png = EncodePng(pixels, 3, 2);
  // The signature check below reads eight bytes, so a shorter result must stop the test here.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  // PNG stores its numbers with the highest byte first.
  const auto word = [&png](std::size_t at) {
    return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 |
           std::uint32_t{png[at + 2]} << 8 | png[at + 3];
  };
  std::vector<std::string> kinds;
  std::vector<std::uint8_t> header, data;
  // A chunk is a length, a kind, the body and a CRC, so it takes 12 bytes besides its body. The
  // condition keeps the length and the kind readable.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = word(at);
    const std::string kind(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // The length comes from the bytes under test; a wrong one must stop the test before the CRC or
    // the body is read past the end.
    ASSERT_LE(at + 12 + length, png.size()) << kind;
    // The CRC covers the kind and the body but not the length, hence the start at + 4 and the
    // count length + 4.
    EXPECT_EQ(word(at + 8 + length), crc32(0L, png.data() + at + 4, length + 4)) << kind;
    const auto body = png.begin() + static_cast<std::ptrdiff_t>(at + 8);
    if (kind == "IHDR") header.assign(body, body + length);
    if (kind == "IDAT") data.insert(data.end(), body, body + length);
    kinds.push_back(kind);
    at += 12 + length;
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  // Width 3 and height 2, then 8 bits a channel and colour type 2, which is RGB without alpha.
  EXPECT_EQ(header, (std::vector<std::uint8_t>{0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
  // Two rows, each one filter byte and three pixels of three bytes: 20 bytes.
  std::vector<std::uint8_t> rows(2 * (1 + 3 * 3));
  // uncompress reads the room from size and writes back the length it made. Too long a stream
  // fails the call; too short a one fails the comparison after it.
  uLongf size = rows.size();
  ASSERT_EQ(uncompress(rows.data(), &size, data.data(), data.size()), Z_OK);
  EXPECT_EQ(size, rows.size());
  // Each row starts with filter 0, its bytes stored as they are, and the alpha is gone.
  EXPECT_EQ(rows, (std::vector<std::uint8_t>{0, 0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF, 0, 0, 0,
                                             0, 0xAA, 0x55, 0,    0x55, 0xFF, 0x55, 0, 0, 0xAA}));
}

// The card's bounding box in an icon: every pixel that is not the table's green.
struct Box {
  int left, top, right, bottom;  // inclusive
};
// The box starts inside out, so the first pixel that is not green sets all four sides. An edge
// pixel blended with the green counts as card. An icon all green returns the starting box, with
// right less than left.
Box CardBox(const Picture& icon) {
  Box box{icon.width, icon.height, -1, -1};
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if (icon.pixels[static_cast<std::size_t>(y * icon.width + x)] == text_screen::kVgaPalette[2])
        continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

TEST(IconPicture, CentresTheCardAndKeepsAMaskableOneInsideTheSafeCircle) {
  const Picture card = CardPicture(IconFont());
  // The proportions tested below are written with these numbers: 11 cells of 9 pixels by 9 cells
  // of 16.
  ASSERT_EQ(card.width, 99);
  ASSERT_EQ(card.height, 144);
  for (const IconFile& file : kIconFiles) {
    if (file.shape == IconShape::kPixelArt) continue;  // drawn, not scaled: PixelIcon's tests
    const Picture icon = IconPicture(card, file.size, file.shape);
    ASSERT_EQ(icon.width, file.size) << file.name;
    ASSERT_EQ(icon.height, file.size) << file.name;
    const Box box = CardBox(icon);
    const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
    // An odd remainder cannot be split evenly. At size 64 the card is 39 wide, leaving 25: 12 on
    // the left and 13 on the right.
    EXPECT_LE(std::abs(box.left - (file.size - 1 - box.right)), 1)
        << file.name << ": centred across";
    EXPECT_LE(std::abs(box.top - (file.size - 1 - box.bottom)), 1) << file.name << ": centred down";
    // The width is brought back to a height of 144. At size 64 that is 39 * 144 / 56 = 100.3, off
    // from 99 only by the rounding to whole pixels.
    EXPECT_NEAR(width * 144.0 / height, 99.0, 2.0) << file.name << ": the card's proportions";
    const double half = file.size / 2.0;
    // Only the top left corner is measured; the centring checks above hold the others to within
    // about a pixel of it.
    const double corner = std::hypot(box.left - half, box.top - half);
    if (file.shape == IconShape::kMaskable) {
      // At 512 the card is 230 x 335 at (141, 88), so its corner lies hypot(115, 168) = 203.6 from
      // the centre, between 194.6 and 204.8.
      EXPECT_LE(corner, 0.4 * file.size) << file.name << ": a corner outside the safe circle";
      EXPECT_GT(corner, 0.38 * file.size) << file.name << ": the card smaller than it may be";
    } else {
      EXPECT_EQ(height, file.size * 7 / 8) << file.name;
    }
  }
}

// The sizes a desktop shows in menus and panels are drawn for their size, each with a layout.
TEST(PixelIcon, EverySmallSizeIsDrawnForItsSize) {
  std::set<int> drawn;
  for (const IconFile& file : kIconFiles) {
    if (file.shape != IconShape::kPixelArt) continue;
    EXPECT_NE(PixelLayoutFor(file.size), nullptr) << file.name << " has no layout";
    drawn.insert(file.size);
  }
  // The sizes are spelled out, so a pixel-art size added to or dropped from kIconFiles must be
  // changed here too.
  EXPECT_EQ(drawn, (std::set<int>{16, 22, 24, 32, 48}));
  EXPECT_EQ(PixelLayoutFor(64), nullptr) << "64 and up are the card scaled";
}

// Legible at its size: the A wholly red and the spade wholly black, each its whole bitmap, kept
// apart from each other and from the card's edge by the card's grey, the spade centred across.
TEST(PixelIcon, TheAAndTheSpadeStandApartOnTheCard) {
  // Used below: 0 black, 2 the table's green, 4 the A's red, 7 the card's grey.
  const auto& palette = text_screen::kVgaPalette;
  for (const PixelLayout& layout : kPixelLayouts) {
    const Picture icon = PixelIcon(layout, IconFont());
    ASSERT_EQ(icon.width, layout.size);
    ASSERT_EQ(icon.height, layout.size);
    const auto at = [&icon](int x, int y) {
      return icon.pixels[static_cast<std::size_t>(y * icon.width + x)];
    };
    // Counts the '#' marks of a bitmap, which is its number of pixels at scale 1.
    const auto ink = [](const MarkBitmap& mark) {
      return static_cast<int>(std::count(mark.rows.begin(), mark.rows.end(), '#'));
    };
    const MarkBitmap ace = AceBitmap(layout.ace, IconFont());
    const MarkBitmap spade = SpadeBitmap(layout.spade, IconFont());
    // An empty bitmap would agree with a card that has no mark at all, and the counts below would
    // pass.
    ASSERT_GT(ink(ace), 0) << layout.size;
    ASSERT_GT(ink(spade), 0) << layout.size;

    // Inside the card's edge: only grey, the A's red and the spade's black.
    const int left = layout.card_left + 1, top = layout.card_top + 1;
    // The card's last column is card_left + card_width - 1 and belongs to the black edge; one less
    // is the last column inside.
    const int right = layout.card_left + layout.card_width - 2;
    const int bottom = layout.card_top + layout.card_height - 2;
    // The spade's limits start at the opposite sides, so the first black pixel pulls both to
    // itself.
    int red = 0, black = 0, black_left = right, black_right = left;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const std::uint32_t p = at(x, y);
        if (p == palette[4]) ++red;
        if (p == palette[0]) {
          ++black;
          black_left = std::min(black_left, x), black_right = std::max(black_right, x);
        }
        if (p != palette[4] && p != palette[0]) {
          EXPECT_EQ(p, palette[7]) << layout.size << ": (" << x << ", " << y << ")";
        }
        // Nothing of a mark touches the edge, and the two marks never touch.
        const bool edge = x == left || x == right || y == top || y == bottom;
        if (edge) {
          EXPECT_EQ(p, palette[7])
              << layout.size << ": a mark against the edge at (" << x << ", " << y << ")";
        }
        // Looks at all eight neighbours, so a touch at a corner counts. Pixels beside the edge are
        // left out, since their neighbours include the card's own black edge, which is not the
        // spade.
        if (p == palette[4] && !edge) {
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              EXPECT_NE(at(x + dx, y + dy), palette[0])
                  << layout.size << ": the A touches black at (" << x + dx << ", " << y + dy << ")";
            }
          }
        }
      }
    }
    // Each '#' becomes a square of ace_scale x ace_scale pixels, so 10 of them at scale 2 make 40.
    // A clipped or covered mark would come out short.
    EXPECT_EQ(red, ink(ace) * layout.ace_scale * layout.ace_scale) << layout.size;
    EXPECT_EQ(black, ink(spade) * layout.spade_scale * layout.spade_scale) << layout.size;
    // No pixel of tolerance here, unlike the scaled card: a layout must leave an even number of
    // columns beside the spade.
    EXPECT_EQ(black_left - left, right - black_right) << layout.size << ": the spade off centre";
    // The card's edge is black but at its four corners, which show the green.
    EXPECT_EQ(at(layout.card_left, layout.card_top), palette[2]) << layout.size;
    EXPECT_EQ(at(layout.card_left + 1, layout.card_top), palette[0]) << layout.size;
    EXPECT_EQ(at(layout.card_left, bottom), palette[0]) << layout.size;
  }
}

// The SVG paints, square by square, exactly the pixels of the icon it is made from.
TEST(PictureSvg, PaintsEveryPixelOfThePicture) {
  // The viewBox expected below is written as 48, so it must change together with kSvgLayoutSize.
  const Picture icon = PixelIcon(*PixelLayoutFor(kSvgLayoutSize), IconFont());
  const std::string svg = PictureSvg(icon);
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 48 48\""))
      << svg.substr(0, 100);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // Zero has no alpha, and a rectangle always paints with FF, so a pixel no rectangle reaches
  // stays recognisable.
  std::vector<std::uint32_t> painted(icon.pixels.size(), 0);
  // Each rectangle as the SVG writes it: placed, or at the origin (the card's background).
  int rects = 0;
  for (std::size_t at = svg.find("<rect "); at != std::string::npos;
       at = svg.find("<rect ", at + 1), ++rects) {
    const std::string element = svg.substr(at, svg.find("/>", at) + 2 - at);
    int x0 = 0, y0 = 0, width = 0, height = 0, end = 0;
    unsigned rgb = 0;
    // The placed form is tried first. On a rectangle without x it stops before the first number,
    // so x0 and y0 keep their 0 for the second form. %n does not count towards the 5 or the 3.
    if (std::sscanf(element.c_str(),
                    R"(<rect x="%d" y="%d" width="%d" height="%d" fill="#%6X"/>%n)", &x0, &y0,
                    &width, &height, &rgb, &end) != 5 &&
        std::sscanf(element.c_str(), R"(<rect width="%d" height="%d" fill="#%6X"/>%n)", &width,
                    &height, &rgb, &end) != 3) {
      ADD_FAILURE() << "not a rectangle as written: " << element;
      continue;
    }
    // The numbers can all match although the tail does not; end is then still 0. This catches
    // anything written after the fill.
    EXPECT_EQ(static_cast<std::size_t>(end), element.size()) << element;
    const std::uint32_t colour = 0xFF000000u | rgb;
    // A later rectangle overwrites an earlier one, as SVG paints in document order, so the marks
    // land on top of the background.
    for (int y = y0; y < y0 + height; ++y) {
      for (int x = x0; x < x0 + width; ++x) {
        ASSERT_LT(x, icon.width);
        ASSERT_LT(y, icon.height);
        painted[static_cast<std::size_t>(y * icon.width + x)] = colour;
      }
    }
  }
  // Each element opens with one '<', and two of them belong to the <svg> and </svg> tags.
  EXPECT_EQ(rects, static_cast<int>(std::count(svg.begin(), svg.end(), '<')) - 2)
      << "every element but <svg> and </svg> is a rectangle";
  EXPECT_EQ(painted, icon.pixels);
}

// Expects `folder` to hold exactly the files of `drawn` (name, bytes), each byte for byte.
void ExpectFolderHolds(
    const std::filesystem::path& folder,
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& drawn) {
  // The folder is compared both ways: a picture not in it fails on its bytes, and an extra entry,
  // even a subfolder, fails on the names.
  std::set<std::string> names;
  for (const auto& [name, bytes] : drawn) {
    EXPECT_EQ(ReadBytes(folder / name), bytes)
        << name << " differs from what app_icon draws: run app_icon data/icons data/screenshots";
    names.insert(name);
  }
  std::set<std::string> committed;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    committed.insert(entry.path().filename().string());
  }
  EXPECT_EQ(committed, names) << folder << " holds exactly the pictures the tool draws";
}

std::vector<std::uint8_t> Png(const Picture& picture) {
  return EncodePng(picture.pixels, picture.width, picture.height);
}

// Follows main.cpp step by step. An output added to the tool must be added here as well, or the
// folder holds a name this list lacks.
TEST(CommittedIcons, AreWhatTheToolDrawsFromTheBakedGlyphs) {
  const Picture card = CardPicture(IconFont());
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> drawn;
  for (const IconFile& file : kIconFiles) {
    drawn.emplace_back(file.name, Png(DrawIcon(file, card, IconFont())));
  }
  const std::string svg = PictureSvg(PixelIcon(*PixelLayoutFor(kSvgLayoutSize), IconFont()));
  drawn.emplace_back(kSvgFile, std::vector<std::uint8_t>(svg.begin(), svg.end()));
  ExpectFolderHolds(QUINTARO_ICONS, drawn);
}

TEST(ScreenPicture, IsTheWindowsFrameWithEachPixelASquare) {
  const Picture once = ScreenPicture(IconFont(), kScreenFiles[0].draw, 1);
  const Picture twice = ScreenPicture(IconFont(), kScreenFiles[0].draw, 2);
  ASSERT_EQ(once.width, text_screen::kFrameWidth);
  ASSERT_EQ(once.height, text_screen::kFrameHeight);
  ASSERT_EQ(twice.width, 2 * text_screen::kFrameWidth);
  ASSERT_EQ(twice.height, 2 * text_screen::kFrameHeight);
  // Counted, so a wrong scale gives one failure and not one for each pixel.
  int differing = 0;
  for (int y = 0; y < twice.height; ++y) {
    for (int x = 0; x < twice.width; ++x) {
      // Columns 6 and 7 of the doubled picture must both show column 3 of the single one, and rows
      // likewise.
      differing += twice.pixels[static_cast<std::size_t>(y * twice.width + x)] !=
                   once.pixels[static_cast<std::size_t>((y / 2) * once.width + x / 2)];
    }
  }
  EXPECT_EQ(differing, 0);
  // Each screen its own picture, with the colours of a drawn screen, not one blank.
  const Picture other = ScreenPicture(IconFont(), kScreenFiles[1].draw, 1);
  EXPECT_NE(once.pixels, other.pixels);
  // At least four colours must appear.
  EXPECT_GT(std::set<std::uint32_t>(once.pixels.begin(), once.pixels.end()).size(), 3U);
}

TEST(CommittedScreenshots, AreWhatTheToolDrawsFromTheBakedGlyphs) {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> drawn;
  for (const ScreenFile& file : kScreenFiles) {
    drawn.emplace_back(file.name, Png(ScreenPicture(IconFont(), file.draw, kScreenScale)));
  }
  ExpectFolderHolds(QUINTARO_SCREENSHOTS, drawn);
}

}  // namespace
}  // namespace quintaro::icon
