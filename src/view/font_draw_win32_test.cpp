// Text and pixels through the real GDI: GetGlyphOutlineA glyphs drawn into
// a bitmap, and SetDIBitsToDevice onto a DIB section.
#include <windows.h>
#undef DrawText  // <windows.h> maps it to DrawTextA; SFont::DrawText is meant here

#include <gtest/gtest.h>

#include "slib/font.h"
#include "slib/language.h"
#include "slib/platform.h"
#include "support/dib_section_win32.h"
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
  ruvane::testing::ScopedDibSection screen(8, 6);
  ASSERT_TRUE(screen.IsValid());
  screen.Fill(0xFFFFFFu);

  SBitmap cell;
  ASSERT_FALSE(cell.Create(3, 2, false, 24));
  cell.Fill(SColor(255, 0, 0));
  cell.SetPixel(0, 0, SColor(0, 0, 255));
  const SRect clip(0, 0, 6, 6);
  EXPECT_FALSE(cell.Draw(SDrawTarget::Device(screen.Dc()), SPoint(4, 2), &clip));
  EXPECT_EQ(screen.Pixel(4, 2), 0x0000FFu);  // blue
  EXPECT_EQ(screen.Pixel(5, 2), 0xFF0000u);  // red
  EXPECT_EQ(screen.Pixel(4, 3), 0xFF0000u);
  EXPECT_EQ(screen.Pixel(6, 2), 0xFFFFFFu);  // clipped
  EXPECT_EQ(screen.Pixel(4, 4), 0xFFFFFFu);
  EXPECT_EQ(screen.Pixel(4, 1), 0xFFFFFFu);
}

}  // namespace
}  // namespace slib
