// The FreeType glyph source answers as GetGlyphOutlineA does: 65 grey
// levels in rows padded to 4 bytes, and extents that add the cell increments.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "slib/font.h"
#include "slib/platform.h"
#include "support/test_support.h"

namespace slib {
namespace {

TEST(FreeTypeGlyphs, GreyLevelsAndMetricsInTheWin32Shape) {
  ruvane::testing::ScopedLocale japanese(932, "ja");
  std::unique_ptr<platform::Font> font = platform::OpenFont(SFont("", 16).Request());
  if (!font) GTEST_SKIP() << "no fonts installed";
  for (unsigned code : {unsigned{'A'}, 0x82A0u}) {  // A and the hiragana a
    platform::GlyphMetrics metrics;
    const long size = font->Glyph(code, metrics, nullptr, 0);
    ASSERT_GT(size, 0) << code;
    EXPECT_EQ(size, (metrics.blackBoxX + 3) / 4 * 4 * metrics.blackBoxY);
    EXPECT_GT(metrics.originY, 0);
    EXPECT_GT(metrics.cellIncX, 0);
    std::vector<uint8_t> levels(static_cast<size_t>(size));
    EXPECT_EQ(font->Glyph(code, metrics, levels.data(), levels.size()), size);
    EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 64) << code;
    EXPECT_EQ(font->Glyph(code, metrics, levels.data(), levels.size() - 1), -1);
  }
  platform::GlyphMetrics a;
  font->Glyph('A', a, nullptr, 0);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(font->TextExtent("AAA", width, height));
  EXPECT_EQ(width, 3 * a.cellIncX);
  EXPECT_GT(height, font->Descent());
  EXPECT_GT(font->Descent(), 0);
}

}  // namespace
}  // namespace slib
