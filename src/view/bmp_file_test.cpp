/*
 * Builds BMP files byte by byte with MakeBmp from BmpFields, whose defaults describe a valid 3x2
 * 24-bit bottom-up image, and checks what LoadBmpBytes makes of them: the picture through
 * GetPixel, the resolution, and the error for each kind of bad input. One test writes ToBmpFile's
 * bytes to a temporary file and reads them back with LoadBmp.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "view/bitmap.h"

namespace slib {
namespace {

const SColor kBlack(0, 0, 0);
const SColor kWhite(255, 255, 255);
const SColor kRed(255, 0, 0);
const SColor kGreen(0, 255, 0);
const SColor kBlue(0, 0, 255);

std::string Le(uint32_t v, int bytes) {
  std::string s;
  // Low byte first, as BMP stores integers.
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

struct BmpFields {
  int32_t width = 3;
  int32_t height = 2;
  uint16_t bits = 24;
  uint32_t headerSize = 40;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::string table;  // colour table bytes
  std::string rows;   // pixel rows as they lie in the file
};

// A BMP file whose file header's offset field is deliberately wrong: the
// reader takes the rows from right after the colour table.
std::string MakeBmp(const BmpFields& s) {
  // The 40-byte info header in field order: size, width, height, planes 1, bits, compression,
  // image size 0, both resolutions, colours used, important colours 0.
  std::string header = Le(s.headerSize, 4) + Le(static_cast<uint32_t>(s.width), 4) +
                       Le(static_cast<uint32_t>(s.height), 4) + Le(1, 2) + Le(s.bits, 2) + Le(s.compression, 4) +
                       Le(0, 4) + Le(2835, 4) + Le(3000, 4) + Le(s.colorsUsed, 4) + Le(0, 4);
  // A larger claimed header is padded with zeros so the table follows it; sizes of 1024 or more
  // stay unpadded, so the file falls short.
  if (s.headerSize > 40 && s.headerSize < 1024) header.resize(s.headerSize, '\0');
  return "BM" + Le(0, 4) + Le(0, 4) + Le(0xFFFF, 4) + header + s.table + s.rows;
}

// A colour table entry: blue, green, red, then a zero byte.
std::string Quad(SColor c) { return {static_cast<char>(c.blue), static_cast<char>(c.green), static_cast<char>(c.red), 0}; }

std::vector<std::vector<SColor>> Pixels(const SBitmap& b) {
  std::vector<std::vector<SColor>> rows(static_cast<size_t>(b.Height()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) rows[static_cast<size_t>(y)].push_back(b.GetPixel(x, y));
  return rows;
}

SError Load(SBitmap& b, const std::string& file) { return b.LoadBmpBytes(file.data(), file.data() + file.size()); }

TEST(LoadBmp, BottomUpAndTopDownFilesGiveTheSamePicture) {
  const std::vector<std::vector<SColor>> picture = {{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}};
  // Five entries, so the 8- and 4-bit cases set colorsUsed to 5; with 0 the reader would expect
  // 256 or 16 entries and find the file short.
  const std::string palette = Quad(kBlack) + Quad(kWhite) + Quad(kRed) + Quad(kGreen) + Quad(kBlue);
  struct Case {
    uint16_t bits;
    uint32_t colorsUsed;
    std::string table;
    std::string top, bottom;  // padded rows
    std::vector<std::vector<SColor>> picture;
  } cases[] = {
      {24, 0, "", std::string("\0\0\xff\0\xff\0\xff\0\0\0\0\0", 12), std::string("\xff\xff\xff\0\0\0\0\0\xff\0\0\0", 12),
       picture},
      {32, 0, "", std::string("\0\0\xff\xff\0\xff\0\xff\xff\0\0\xff", 12),
       std::string("\xff\xff\xff\xff\0\0\0\xff\0\0\xff\xff", 12), picture},
      {16, 0, "", std::string("\0\x7c\xe0\x03\x1f\0\0\0", 8), std::string("\xff\x7f\0\0\0\x7c\0\0", 8), picture},
      {8, 5, palette, std::string("\x02\x03\x04\0", 4), std::string("\x01\x00\x02\0", 4), picture},
      {4, 5, palette, std::string("\x23\x40\0\0", 4), std::string("\x10\x20\0\0", 4), picture},
      {1, 0, Quad(kBlack) + Quad(kWhite), std::string("\xa0\0\0\0", 4), std::string("\x60\0\0\0", 4),
       {{kWhite, kBlack, kWhite}, {kBlack, kWhite, kWhite}}},
  };
  for (const Case& c : cases) {
    BmpFields fields;
    fields.bits = c.bits;
    fields.colorsUsed = c.colorsUsed;
    fields.table = c.table;
    // A positive height puts the bottom row first in the file.
    fields.rows = c.bottom + c.top;
    SBitmap bottomUp;
    ASSERT_FALSE(Load(bottomUp, MakeBmp(fields))) << c.bits;
    EXPECT_EQ(bottomUp.Format(), c.bits);
    EXPECT_EQ(bottomUp.XResolution(), 2835);
    EXPECT_EQ(bottomUp.YResolution(), 3000);
    EXPECT_EQ(Pixels(bottomUp), c.picture) << c.bits;
    // A negative height means top-down: the same rows in the other order must give the same
    // picture.
    fields.height = -2;
    fields.rows = c.top + c.bottom;
    SBitmap topDown;
    ASSERT_FALSE(Load(topDown, MakeBmp(fields))) << c.bits;
    EXPECT_EQ(Pixels(topDown), c.picture) << c.bits;
  }
}

TEST(LoadBmp, LongerHeadersAndPaletteEntriesBeyondTheBitmapsAreSkipped) {
  BmpFields fields;
  fields.width = 1;
  fields.height = 1;
  fields.bits = 1;
  fields.headerSize = 124;
  fields.colorsUsed = 3;  // one entry more than a 1-bit palette holds
  fields.table = Quad(kBlue) + Quad(kGreen) + Quad(kRed);
  fields.rows = std::string("\x80\0\0\0", 4);
  SBitmap b;
  // Rows start after all three entries that colorsUsed counts, though only two fit the palette;
  // the set high bit selects entry 1, green.
  ASSERT_FALSE(Load(b, MakeBmp(fields)));
  EXPECT_EQ(b.GetPixel(0, 0), kGreen);
  EXPECT_EQ(b.GetPaletteEntry(0), kBlue);
}

TEST(LoadBmp, ThirtyTwoBitFilesWithUnusedAlphaAreOpaque) {
  BmpFields fields;
  fields.width = 2;
  fields.height = 1;
  fields.bits = 32;
  fields.rows = std::string("\x01\x02\x03\0\x04\x05\x06\0", 8);
  SBitmap b;
  ASSERT_FALSE(Load(b, MakeBmp(fields)));
  // Every alpha byte is 0, so the loader makes the pixels opaque.
  EXPECT_EQ(b.GetPixel(1, 0), SColor(6, 5, 4));
  fields.rows[3] = '\x80';  // one pixel with alpha: every alpha byte counts
  ASSERT_FALSE(Load(b, MakeBmp(fields)));
  // Alpha byte 0x80 gives transparency 255 - 128 = 127, and the other pixel's 0 now reads as fully
  // transparent.
  EXPECT_EQ(b.GetPixel(0, 0), SColor(3, 2, 1, 127));
  EXPECT_EQ(b.GetPixel(1, 0), SColor(6, 5, 4, 255));
}

TEST(LoadBmp, ErrorsLeaveTheEmptyBitmap) {
  BmpFields good;
  good.rows = std::string(24, '\x11');
  auto with = [&](auto change) {
    BmpFields s = good;
    change(s);
    return MakeBmp(s);
  };
  const std::string whole = MakeBmp(good);
  struct Case {
    const char* what;
    std::string file;
    const char* error;
  } cases[] = {
      {"empty", "", "InvalidData"},
      {"other signature", "BN" + whole.substr(2), "InvalidData"},
      {"short file header", "BM\0\0\0\0\0\0", "InvalidData"},
      {"short info header", whole.substr(0, 14 + 39), "InvalidData"},
      {"core header", with([](BmpFields& s) { s.headerSize = 12; }), "UnacceptableVersion"},
      {"run-length", with([](BmpFields& s) { s.compression = 1; }), "UnacceptableVersion"},
      {"bit fields", with([](BmpFields& s) { s.compression = 3; }), "UnacceptableVersion"},
      {"two bits", with([](BmpFields& s) { s.bits = 2; }), "memory_alloc"},
      {"too wide", with([](BmpFields& s) { s.width = 12001; }), "memory_alloc"},
      {"negative width", with([](BmpFields& s) { s.width = -3; }), "memory_alloc"},
      {"lowest height", with([](BmpFields& s) { s.height = INT_MIN; }), "memory_alloc"},
      {"rows cut", whole.substr(0, whole.size() - 1), "taillostdata"},
      {"huge image", with([](BmpFields& s) { s.width = s.height = 12000; }), "taillostdata"},
      {"palette cut", with([](BmpFields& s) { s.bits = 8; s.rows = "...."; }), "taillostdata"},
      {"absurd palette", with([](BmpFields& s) { s.colorsUsed = 0xFFFFFFFF; }), "taillostdata"},
      {"absurd header", with([](BmpFields& s) { s.headerSize = 0xFFFFFFF0; }), "taillostdata"},
  };
  // "huge image" passes the side limits but needs 12000 rows of 36000 bytes, and "palette cut"
  // needs a 1024-byte table where 4 bytes follow.
  for (const Case& c : cases) {
    SBitmap b;
    // Starting from a 2x2 bitmap shows that each error also drops what was there.
    ASSERT_FALSE(b.Create(2, 2, false, 24));
    EXPECT_EQ(Load(b, c.file), SError::Of(c.error)) << c.what;
    EXPECT_TRUE(b.IsEmpty()) << c.what;
  }
  SBitmap b;
  EXPECT_EQ(b.LoadBmpBytes(nullptr, nullptr), SError::Of("InvalidArgument"));
  // An end before the start is refused as null pointers are.
  EXPECT_EQ(b.LoadBmpBytes(whole.data() + 1, whole.data()), SError::Of("InvalidArgument"));
}

TEST(LoadBmp, FromAFileAndBackToBytes) {
  SBitmap made;
  ASSERT_FALSE(made.Create(5, 3, false, 24));
  made.Fill(kBlue);
  made.SetPixel(4, 0, kRed);
  made.SetResolution(100, 200);
  const std::string path = ::testing::TempDir() + "ruvane_bmp_test.bmp";
  const std::string bytes = made.ToBmpFile();
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  SBitmap loaded;
  ASSERT_FALSE(loaded.LoadBmp(path.c_str()));
  // Pixels and resolution survive ToBmpFile followed by LoadBmp.
  EXPECT_EQ(Pixels(loaded), Pixels(made));
  EXPECT_EQ(loaded.YResolution(), 200);
  std::remove(path.c_str());
  // Once the file is removed, opening fails with a system error and the bitmap is emptied.
  EXPECT_TRUE(loaded.LoadBmp(path.c_str()).IsSystem());  // the system's "file not found"
  EXPECT_TRUE(loaded.IsEmpty());
  EXPECT_EQ(SBitmap().ToBmpFile(), "");
}

}  // namespace
}  // namespace slib
