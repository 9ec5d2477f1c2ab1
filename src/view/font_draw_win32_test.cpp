// Text and pixels through the real GDI: GetGlyphOutlineA glyphs drawn into
// a bitmap, and SetDIBitsToDevice onto a DIB section.
#include <windows.h>
#undef DrawText  // <windows.h> maps it to DrawTextA; SFont::DrawText is meant here

#include <gtest/gtest.h>

#include "slib/font.h"
#include "slib/language.h"
#include "slib/platform.h"
#include "view/bitmap.h"

namespace slib {
namespace {

TEST(GdiGlyphs, TextIsDrawnInTheTextColour) {
  const bool japanese = platform::AnsiCodePage() == 932;
  const SString text = japanese ? FromUtf8("日本語の暦") : SString("Calendar");
  const SColor white(255, 255, 255);
  const SColor ink(200, 0, 0);
  SBitmap b;
  ASSERT_FALSE(b.Create(200, 40, false, 24));
  b.Fill(white);
  const SFont font("", 24);
  EXPECT_GT(font.Measure(text).width, 0);
  SGlyphBuffer glyphs;
  font.DrawText(b, b.GetRect(), text, glyphs, nullptr, ink);
  int exact = 0;
  int changed = 0;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const SColor c = b.GetPixel(x, y);
      if (c == white) continue;
      ++changed;
      exact += c == ink;
      // Every glyph pixel lies between the paper and the ink.
      EXPECT_TRUE(c.green == c.blue && c.red >= 200) << x << "," << y;
    }
  }
  EXPECT_GT(exact, 20);
  EXPECT_GT(changed, exact);
  EXPECT_FALSE(SFont::DefaultFace().IsEmpty());
  EXPECT_GT(SFont::ListFaces(true).Count(), 0);
}

TEST(GdiPixels, DrawShowsTheClippedPartAtItsPlace) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 8;
  info.bmiHeader.biHeight = -6;  // top-down, so row y is at y * 8
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(section, nullptr);
  HGDIOBJ previous = SelectObject(dc, section);
  auto* pixels = static_cast<uint32_t*>(bits);
  std::fill(pixels, pixels + 48, 0xFFFFFFu);

  SBitmap cell;
  ASSERT_FALSE(cell.Create(3, 2, false, 24));
  cell.Fill(SColor(255, 0, 0));
  cell.SetPixel(0, 0, SColor(0, 0, 255));
  const SRect clip(0, 0, 6, 6);
  EXPECT_FALSE(cell.Draw(SDrawTarget::Device(dc), SPoint(4, 2), &clip));
  GdiFlush();
  EXPECT_EQ(pixels[2 * 8 + 4] & 0xFFFFFF, 0x0000FFu);  // blue
  EXPECT_EQ(pixels[2 * 8 + 5] & 0xFFFFFF, 0xFF0000u);  // red
  EXPECT_EQ(pixels[3 * 8 + 4] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(pixels[2 * 8 + 6] & 0xFFFFFF, 0xFFFFFFu);  // clipped
  EXPECT_EQ(pixels[4 * 8 + 4] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(pixels[1 * 8 + 4] & 0xFFFFFF, 0xFFFFFFu);

  SelectObject(dc, previous);
  DeleteObject(section);
  DeleteDC(dc);
}

}  // namespace
}  // namespace slib
