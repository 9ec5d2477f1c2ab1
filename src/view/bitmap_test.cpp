/*
 * Checks SBitmap through its public calls only: each test makes small bitmaps with Make, draws or
 * converts into them, and compares what GetPixel reads back, often as a character picture from
 * Picture, or the raw bytes from Bits. A colour whose fourth component is 255 is fully
 * transparent: blending it leaves a pixel unchanged, and a zero alpha byte reads back that way.
 * Rectangles are left, top, right, bottom with the right and bottom edges left out, so SRect(1, 1,
 * 4, 3) covers columns 1 to 3 and rows 1 and 2.
 */
#include "view/bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slib {
namespace {

const SColor kBlack(0, 0, 0);
const SColor kWhite(255, 255, 255);
const SColor kRed(255, 0, 0);

// Create's SError converts to false on success, so any error fails the test; Fill then stores the
// colour into every pixel, which does nothing for the positive palette formats.
SBitmap Make(int width, int height, int format, SColor fill = kBlack) {
  SBitmap b;
  EXPECT_FALSE(b.Create(width, height, false, format));
  b.Fill(fill);
  return b;
}

// The bitmap as rows of characters: '#' where the pixel is `on`, '.' else.
std::vector<std::string> Picture(const SBitmap& b, SColor on) {
  // One string per row, top row first, so the expected pictures read as the bitmap looks.
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) row += b.GetPixel(x, y) == on ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(SBitmap, CreateAcceptsSizesUpTo12000AndKnownFormats) {
  SBitmap b;
  EXPECT_FALSE(b.Create(3, 2, false, 24));
  EXPECT_EQ(b.GetSize(), SSquare(3, 2));
  EXPECT_EQ(b.GetRect(), SRect(0, 0, 3, 2));
  // Rows are padded to 4 bytes: 3 pixels of 3 bytes are 9 bytes, rounded up to 12.
  EXPECT_EQ(b.Stride(), 12);
  // A failed Create also drops the 3x2 bitmap made before it.
  EXPECT_EQ(b.Create(12001, 2, false, 24), SError::Of("InvalidArgument"));
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(b.GetSize(), SSquare());
  // 2 is not a pixel format and -1 is outside 0..kMaxSide, so both fail; a zero side is no error
  // and gives the empty bitmap.
  EXPECT_TRUE(b.Create(2, 2, false, 2));
  EXPECT_TRUE(b.Create(-1, 2, false, 24));
  EXPECT_FALSE(b.Create(0, 5, false, 24));
  EXPECT_TRUE(b.IsEmpty());
  for (int format : {1, 4, 8, -1, -4, -8, 15, 16, -16, 24, 32, 48, 64}) {
    EXPECT_FALSE(b.Create(5, 3, false, format)) << format;
    // Only palette formats have 2 to the bit count entries, e.g. -4 gives 1 << 4 = 16.
    EXPECT_EQ(b.PaletteSize(), format >= -8 && format <= 8 ? 1 << (format < 0 ? -format : format) : 0);
  }
  // Empty bitmaps read and write nothing.
  b.Release();
  b.SetPixel(0, 0, kRed);
  EXPECT_EQ(b.GetPixel(0, 0), SColor());
}

TEST(SBitmap, RecreatingTheSameShapeKeepsThePixelsAndKeepCarriesThemOver) {
  SBitmap b = Make(4, 4, 24, kRed);
  // Same size and format without keep: Create returns without touching the pixels, so the red
  // survives.
  EXPECT_FALSE(b.Create(4, 4, false, 24));
  EXPECT_EQ(b.GetPixel(3, 3), kRed);
  // With keep, the 4x2 area both shapes share is converted from 24 to 32 bits; the new columns
  // start as zero bytes.
  EXPECT_FALSE(b.Create(6, 2, true, 32));
  EXPECT_EQ(b.GetPixel(3, 1), kRed);
  EXPECT_EQ(b.GetPixel(5, 1), SColor(0, 0, 0, 255));  // new pixels: zero bytes
  // The shape changes without keep, so the red is gone and the zero bytes read as black.
  EXPECT_FALSE(b.Create(6, 3, false, 24));
  EXPECT_EQ(b.GetPixel(0, 0), kBlack);
}

TEST(SBitmap, EachFormatReadsBackWhatItCanHold) {
  const SColor opaque(200, 100, 50);
  const SColor seeThrough(200, 100, 50, 100);
  struct Case {
    int format;
    SColor opaque;
    SColor seeThrough;
  } cases[] = {
      {24, opaque, opaque},
      {32, opaque, seeThrough},
      {15, SColor(206, 99, 49), SColor(206, 99, 49)},
      {16, SColor(206, 99, 49), SColor(206, 99, 49)},
      {-16, SColor(206, 101, 49), SColor(206, 101, 49)},
      {48, opaque, opaque},
      {64, opaque, seeThrough},
      {-8, SColor(117, 117, 117), SColor(117, 117, 117)},  // Rec. 709 grey level
      {-4, SColor(119, 119, 119), SColor(119, 119, 119)},  // level 7 of 16
      {8, kBlack, kBlack},                                 // palette indices are not written
      {-1, kBlack, kBlack},
  };
  // 15 and 16 keep 5 bits per channel and -16 keeps 6 bits of green, so they read back near 200,
  // 100, 50 but not equal; formats without alpha drop the transparency.
  for (const Case& c : cases) {
    SBitmap b = Make(3, 3, c.format, kBlack);
    b.SetPixel(1, 1, opaque);
    b.SetPixel(2, 2, seeThrough);
    EXPECT_EQ(b.GetPixel(1, 1), c.opaque) << c.format;
    EXPECT_EQ(b.GetPixel(2, 2), c.seeThrough) << c.format;
    // Pixel (0, 1) lies next to a written pixel; matching (0, 0) shows no write spilled into
    // neighbouring bits or bytes.
    EXPECT_EQ(b.GetPixel(0, 1), b.GetPixel(0, 0)) << c.format;
  }
}

TEST(SBitmap, RowsAreStoredBottomUpAndPadded) {
  SBitmap b = Make(3, 2, 24);
  b.SetPixel(0, 0, SColor(1, 2, 3));
  b.SetPixel(2, 1, SColor(4, 5, 6));
  const uint8_t* bits = b.Bits();
  // Bytes 0..11 are row 1, the bottom row, with pixel 2 at bytes 6..8 as blue, green, red; bytes
  // 12..23 are row 0 with pixel 0 at 12..14.
  EXPECT_EQ(std::vector<int>(bits, bits + 24),
            (std::vector<int>{0, 0, 0, 0, 0, 0, 6, 5, 4, 0, 0, 0, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  SBitmap grey = Make(3, 1, -4);
  grey.SetPixel(0, 0, kWhite);
  grey.SetPixel(1, 0, SColor(34, 34, 34));
  // White stores grey level 15 and (34, 34, 34) level 2, so the byte holds 15 high and 2 low;
  // levels read back as multiples of 17, so 34 survives.
  EXPECT_EQ(grey.Bits()[0], 0xF2);  // high nibble = left pixel
  EXPECT_EQ(grey.GetPixel(1, 0), SColor(34, 34, 34));
  EXPECT_EQ(grey.GetPaletteEntry(15), kWhite);
  // Three 4-bit pixels take 12 bits, padded to a 4-byte row.
  EXPECT_EQ(grey.Stride(), 4);
}

TEST(SBitmap, CoordinatesWrapAround) {
  SBitmap b = Make(4, 3, 24);
  // 4 mod 4, 3 mod 3, -4 mod 4 and 6 mod 3 are all 0, so each call addresses pixel (0, 0).
  b.SetPixel(4, 3, kRed);
  EXPECT_EQ(b.GetPixel(0, 0), kRed);
  EXPECT_EQ(b.GetPixel(-4, 6), kRed);
  // -1 wraps to width - 1 = 3 and height - 1 = 2.
  b.SetPixel(-1, -1, kWhite);
  EXPECT_EQ(b.GetPixel(3, 2), kWhite);
}

TEST(SBitmap, BlendPixel) {
  SBitmap b = Make(2, 1, 24);
  // Half-transparent white over black lands halfway, 128.
  b.BlendPixel(0, 0, SColor(255, 255, 255, 127));
  EXPECT_EQ(b.GetPixel(0, 0), SColor(128, 128, 128));
  // A fourth component of 255 is fully transparent, so nothing changes.
  b.BlendPixel(0, 0, SColor(1, 2, 3, 255));
  EXPECT_EQ(b.GetPixel(0, 0), SColor(128, 128, 128));
  b.BlendPixel(0, 0, kRed);
  EXPECT_EQ(b.GetPixel(0, 0), kRed);

  // The 32-bit pixel starts fully transparent, so blending over it gives the laid colour with its
  // own transparency rather than a mix with black.
  SBitmap alpha = Make(1, 1, 32, SColor(0, 0, 0, 255));
  alpha.BlendPixel(0, 0, SColor(10, 20, 30, 40));
  EXPECT_EQ(alpha.GetPixel(0, 0), SColor(10, 20, 30, 40));  // over nothing: the colour itself
}

TEST(SBitmap, FillStoresAndFillRectBlendsWithinBitmapAndClip) {
  SBitmap b = Make(5, 4, 32, kBlack);
  const SRect clip(1, 1, 4, 3);
  b.Fill(SColor(9, 9, 9, 200), &clip);
  EXPECT_EQ(b.GetPixel(1, 1), SColor(9, 9, 9, 200));  // stored, not blended
  EXPECT_EQ(b.GetPixel(0, 0), kBlack);
  // The same clip must cover the same pixels in whole-byte and packed formats; the picture
  // compares against the filled pixel's own read-back since each format stores its own
  // approximation.
  for (int format : {32, 24, 16, -4}) {  // whole-byte and packed pixels
    SBitmap d = Make(5, 4, format, kBlack);
    d.Fill(SColor(90, 90, 90, 200), &clip);
    EXPECT_EQ(Picture(d, d.GetPixel(1, 1)), (std::vector<std::string>{".....", ".###.", ".###.", "....."}))
        << format;
  }

  SBitmap c = Make(5, 4, 24, kBlack);
  // The rect reaches outside the bitmap; with the clip it leaves columns 1 and 2 (rect right edge
  // 3) and rows 1 and 2 (clip bottom 3).
  c.FillRect(SRect(-3, -3, 3, 10), SColor(255, 255, 255, 127), &clip);
  EXPECT_EQ(Picture(c, SColor(128, 128, 128)), (std::vector<std::string>{".....", ".##..", ".##..", "....."}));
  // A fully transparent red changes nothing.
  c.FillRect(SRect(0, 0, 5, 4), SColor(255, 0, 0, 255));
  EXPECT_EQ(c.GetPixel(0, 0), kBlack);
}

TEST(SBitmap, FrameRectBlendsEachBorderPixelOnce) {
  SBitmap b = Make(6, 5, 24, kBlack);
  // A pixel blended twice would come out lighter than 128 and miss the picture, so the corners
  // show each border pixel is blended once.
  b.FrameRect(SRect(0, 0, 5, 4), SColor(255, 255, 255, 127));
  EXPECT_EQ(Picture(b, SColor(128, 128, 128)),
            (std::vector<std::string>{"#####.", "#...#.", "#...#.", "#####.", "......"}));
  const SRect clip(0, 0, 6, 2);
  // The frame covers columns 1 to 5 and rows 1 to 4; the clip keeps rows 0 and 1, leaving only the
  // top row.
  b.FrameRect(SRect(1, 1, 6, 5), kRed, &clip);
  EXPECT_EQ(Picture(b, kRed), (std::vector<std::string>{"......", ".#####", "......", "......", "......"}));
}

TEST(SBitmap, LineStepsAlongTheLongerAxis) {
  struct Case {
    SPoint a, b;
    std::vector<std::string> picture;
  } cases[] = {
      {{1, 1}, {1, 1}, {"......", ".#....", "......", "......"}},
      {{0, 0}, {5, 0}, {"######", "......", "......", "......"}},
      {{4, 3}, {4, 0}, {"....#.", "....#.", "....#.", "....#."}},
      {{0, 0}, {3, 3}, {"#.....", ".#....", "..#...", "...#.."}},
      {{0, 0}, {5, 2}, {"##....", "..##..", "....##", "......"}},
      {{5, 2}, {0, 0}, {"##....", "..##..", "....##", "......"}},  // the same pixels either way
      {{0, 3}, {1, 0}, {".#....", ".#....", "#.....", "#....."}},
  };
  for (const Case& c : cases) {
    SBitmap b = Make(6, 4, 24);
    // A single point, horizontal, vertical, diagonal, shallow, reversed and steep lines, each into
    // a fresh bitmap.
    b.Line(c.a, c.b, nullptr, kRed);
    EXPECT_EQ(Picture(b, kRed), c.picture) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
  }
}

TEST(SBitmap, ClippedLinesMatchTheUnclippedWalk) {
  // The walk depends only on the end points' differences, so a line drawn
  // far outside a small bitmap must match the same line moved into a large
  // one. This checks the jump to the clip's near edge.
  struct Case {
    SPoint a, b;
  } cases[] = {{{-3000, 2}, {40, 21}}, {{-2500, 30}, {50, -1}}, {{3, -2900}, {20, 30}},
               {{-2000, -2000}, {60, 60}}, {{63, 31}, {-2990, 7}}, {{-1500, 5}, {2000, 6}}};
  for (const Case& c : cases) {
    SBitmap small;
    ASSERT_FALSE(small.Create(64, 32, false, -8));
    small.Line(c.a, c.b, nullptr, kWhite);
    // The shift brings every end point inside the reference: x from -3000 + 3200 = 200 to 2000 +
    // 3200 = 5200 < 5300, y from -2900 + 3200 = 300 to 60 + 3200 = 3260 < 3300.
    const SPoint shift(3200, 3200);
    SBitmap reference;
    ASSERT_FALSE(reference.Create(5300, 3300, false, -8));
    reference.Line(c.a + shift, c.b + shift, nullptr, kWhite);
    // Only the window matching the small bitmap is compared; a pixel that wrapped around instead
    // of being clipped would differ.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(small.GetPixel(x, y), reference.GetPixel(x + shift.x, y + shift.y)) << x << "," << y;
  }
  SBitmap b = Make(6, 4, 24);
  const SRect clip(2, 1, 4, 3);
  // The clip keeps only the pixels of the whole line that fall in columns 2, 3 and rows 1, 2.
  b.Line(SPoint(0, 0), SPoint(5, 3), &clip, kRed);
  EXPECT_EQ(Picture(b, kRed), (std::vector<std::string>{"......", "..#...", "...#..", "......"}));
}

TEST(SBitmap, BlitCopiesSkipsAndBlends) {
  SBitmap source = Make(3, 1, 32);
  source.SetPixel(0, 0, kRed);                       // alpha 255: copied
  source.SetPixel(1, 0, SColor(0, 255, 0, 255));     // alpha 0: skipped
  source.SetPixel(2, 0, SColor(255, 255, 255, 127)); // partly: blended
  SBitmap target = Make(4, 2, 24, kBlack);
  // Source pixel i lands at (1 + i, 1); column 0 stays black.
  target.Blit(source, SPoint(1, 1));
  EXPECT_EQ(target.GetPixel(1, 1), kRed);
  EXPECT_EQ(target.GetPixel(2, 1), kBlack);
  EXPECT_EQ(target.GetPixel(3, 1), SColor(128, 128, 128));
  EXPECT_EQ(target.GetPixel(0, 1), kBlack);

  SBitmap opaque = Make(2, 2, 24, kWhite);
  opaque.SetPixel(0, 0, kRed);
  SBitmap keyed = Make(2, 2, 24, kBlack);
  // The key is matched against source colours: the red pixel is skipped, the white ones copied.
  keyed.Blit(opaque, SPoint(), 255, &kRed);
  EXPECT_EQ(keyed.GetPixel(0, 0), kBlack);
  EXPECT_EQ(keyed.GetPixel(1, 1), kWhite);
  SBitmap faded = Make(2, 2, 24, kBlack);
  const SRect clip(1, 0, 2, 2);
  // Opacity 128 halves the white in clip column 1; column 0 keeps black.
  faded.Blit(opaque, SPoint(), 128, nullptr, &clip);
  EXPECT_EQ(faded.GetPixel(0, 0), kBlack);
  EXPECT_EQ(faded.GetPixel(1, 1), SColor(128, 128, 128));
  SBitmap rows = Make(3, 3, 24, kBlack);
  // Both 24-bit, no alpha, opacity 255, no key, so rows are copied as bytes; at offset (-1, 2)
  // only source pixel (1, 0) lands inside, at (0, 2).
  rows.Blit(opaque, SPoint(-1, 2));
  EXPECT_EQ(Picture(rows, kWhite), (std::vector<std::string>{"...", "...", "#.."}));
}

TEST(SBitmap, CopyConvertsOrCopiesRawValues) {
  SBitmap source = Make(2, 2, 32);
  source.SetPixel(0, 0, SColor(10, 20, 30, 200));
  SBitmap target = Make(3, 3, 24, kWhite);
  // Copy converts 32 to 24 bits, so the transparency is dropped instead of blended over white.
  target.Copy(source, SPoint(1, 1));
  EXPECT_EQ(target.GetPixel(1, 1), SColor(10, 20, 30));  // no blending, alpha dropped
  EXPECT_EQ(target.GetPixel(0, 0), kWhite);

  // Palette bitmaps of one format copy their indices.
  SBitmap a = Make(5, 1, -4, kWhite);
  a.SetPixel(1, 0, kBlack);
  SBitmap b = Make(5, 1, -4, SColor(34, 34, 34));
  const SRect clip(0, 0, 3, 1);
  // An offset of 1 is half a byte in this 4-bit format; column 0 is not covered and column 3 lies
  // outside the clip, so both keep their grey.
  b.Copy(a, SPoint(1, 0), &clip);
  EXPECT_EQ(b.GetPixel(0, 0), SColor(34, 34, 34));
  EXPECT_EQ(b.GetPixel(1, 0), kWhite);
  EXPECT_EQ(b.GetPixel(2, 0), kBlack);
  EXPECT_EQ(b.GetPixel(3, 0), SColor(34, 34, 34));
}

TEST(SBitmap, DrawIntoAClientBitmap) {
  SBitmap cell = Make(2, 2, 24, kRed);
  SBitmap client = Make(5, 4, 24, kBlack);
  const SRect clip(0, 0, 4, 4);
  // A client bitmap makes Draw use Copy; the cell's columns 3 and 4 are cut by the clip's right
  // edge 4 to column 3, rows 1 and 2.
  EXPECT_FALSE(cell.Draw(client, SPoint(3, 1), &clip));
  EXPECT_EQ(Picture(client, kRed), (std::vector<std::string>{".....", "...#.", "...#.", "....."}));
}

}  // namespace
}  // namespace slib
