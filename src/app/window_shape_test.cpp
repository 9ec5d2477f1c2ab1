/*
 * Tests the run-length walk of the shape over 24-, 32- and 8-bit images, and which images the
 * calendar hands to its shaper. The 8-bit images come from a BMP built in memory, so their palette
 * index, not their colour, keys them.
 */
#include "app/window_shape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "view/calendar.h"

namespace slib {
namespace {

// Appends v as four little-endian bytes, the byte order of the BMP fields.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// An 8-bit BMP file from rows of '.' (index 0) and '#' (index 1, pure green:
// indexed images are keyed by index, not colour).
std::string IndexedBmp(std::initializer_list<const char*> rows) {
  const int width = static_cast<int>(std::string(*rows.begin()).size());
  const int height = static_cast<int>(rows.size());
  // BMP rows are padded to a multiple of 4 bytes; a width of 6 gives a stride of 8.
  const int stride = (width + 3) / 4 * 4;
  std::string s = "BM";
  // The file size: the 14-byte file header, the 40-byte info header, 256 four-byte palette
  // entries, then the pixel rows.
  Put32(s, static_cast<uint32_t>(14 + 40 + 1024 + stride * height));
  Put32(s, 0);
  Put32(s, 14 + 40 + 1024);
  Put32(s, 40);
  Put32(s, static_cast<uint32_t>(width));
  Put32(s, static_cast<uint32_t>(height));
  // One plane and 8 bits per pixel, packed into one field.
  Put32(s, 1 | 8 << 16);
  for (int i = 0; i < 6; ++i) Put32(s, 0);
  Put32(s, 0x00102030);
  Put32(s, 0x0000FF00);
  for (int i = 2; i < 256; ++i) Put32(s, 0);
  std::vector<const char*> top(rows);
  // BMP rows are stored bottom-up, so the last text row is written first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < stride; ++x) s.push_back(x < width && top[static_cast<size_t>(y)][x] == '#' ? 1 : 0);
  }
  return s;
}

// An image from rows of '.' (key) and '#' (kept) in a format.
SBitmap Image(std::initializer_list<const char*> rows, int format) {
  SBitmap image;
  if (format == 8) {
    const std::string bytes = IndexedBmp(rows);
    EXPECT_FALSE(image.LoadBmpBytes(bytes.data(), bytes.data() + bytes.size()));
    return image;
  }
  const int width = static_cast<int>(std::string(*rows.begin()).size());
  EXPECT_FALSE(image.Create(width, static_cast<int>(rows.size()), false, format));
  int y = 0;
  for (const char* row : rows) {
    // Kept pixels are (0,254,0), one step from the key, so only an exact colour match counts as
    // key.
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, row[x] == '.' ? kShapeKeyColor : SColor(0, 254, 0));
    ++y;
  }
  return image;
}

std::string Runs(const SBitmap& image) {
  std::string s;
  for (const SRect& r : ShapeRuns(image, kShapeKeyIndex, kShapeKeyColor)) {
    EXPECT_EQ(r.Height(), 1);
    s += std::to_string(r.top) + ":" + std::to_string(r.left) + "-" + std::to_string(r.right) + " ";
  }
  return s;
}

TEST(WindowShapeTest, RunsOfNonKeyPixels) {
  for (int format : {24, 32, 8}) {
    // Row 0, "..##.#", gives 2-4 and 5-6, and the last run is closed by the right edge. Row 1 is
    // all key and gives no run.
    const SBitmap image = Image({"..##.#", "......", "######", ".#...."}, format);
    EXPECT_EQ(Runs(image), "0:2-4 0:5-6 2:0-6 3:1-2 ") << format;
  }
  EXPECT_EQ(Runs(Image({"...", "..."}, 24)), "");
  EXPECT_EQ(Runs(SBitmap()), "");
}

TEST(WindowShapeTest, CalendarShapesOnlyWithFlagAndImage) {
  // Static, so the captureless lambda can reach it.
  static std::string calls;
  calls.clear();
  auto record = [](void*, const SBitmap& image, int index, SColor key) {
    calls += std::to_string(image.Width()) + "x" + std::to_string(image.Height()) + " " + std::to_string(index) + " " +
             std::to_string(key.green) + ";";
    return 0;
  };
  UCalendar calendar;
  // With no background, and again with the flag off, the shaper is still called, with an empty 0x0
  // image. Only the flag together with an image passes the 3x2 background.
  calendar.ApplyShape(nullptr, true, record);
  ScratchFolder folder;
  folder.Write("bg.bmp", IndexedBmp({"#..", ".##"}));
  ASSERT_FALSE(calendar.LoadBackground(folder.Path("bg.bmp")));
  calendar.ApplyShape(nullptr, false, record);
  calendar.ApplyShape(nullptr, true, record);
  EXPECT_EQ(calls, "0x0 0 255;0x0 0 255;3x2 0 255;");
}

}  // namespace
}  // namespace slib
