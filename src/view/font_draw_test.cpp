// Text drawing against a glyph source of the test's own, so that every pixel
// is known: each character is a 4 x 2 glyph of the grey levels
//   64 32  0 16
//   64 64 64 64
// with its top-left corner 1 pixel right of the pen and 5 above the baseline,
// and a cell increment of 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slib/font.h"
#include "support/test_support.h"
#include "view/bitmap.h"

namespace slib {
namespace {

const SColor kBlack(0, 0, 0);
const SColor kRed(255, 0, 0);

std::vector<unsigned> glyphCodes;

class BoxFont : public platform::Font {
 public:
  explicit BoxFont(int em) : em_(em) {}
  bool TextExtent(std::string_view text, int& width, int& height) override {
    width = 5 * static_cast<int>(text.size());
    height = em_ + 4;
    return true;
  }
  int Descent() override { return 4; }
  long Glyph(unsigned code, platform::GlyphMetrics& metrics, uint8_t* buffer, size_t size) override {
    static const uint8_t kLevels[8] = {64, 32, 0, 16, 64, 64, 64, 64};
    metrics = platform::GlyphMetrics{4, 2, 1, 5, 10, 0};
    if (!buffer) glyphCodes.push_back(code);
    if (buffer && size < sizeof kLevels) return -1;
    if (buffer) std::copy(kLevels, kLevels + 8, buffer);
    return 8;
  }

 private:
  int em_;
};

class DrawText : public ::testing::Test {
 protected:
  void SetUp() override {
    glyphCodes.clear();
    platform::SetFontOpener([](const platform::FontRequest& request) -> std::unique_ptr<platform::Font> {
      return std::make_unique<BoxFont>(-request.height);
    });
    ASSERT_FALSE(bitmap.Create(40, 20, false, 24));
    bitmap.Fill(kBlack);
  }
  void TearDown() override { platform::SetFontOpener(nullptr); }

  // Font size 10 in a 30 x 20 box: a one-byte text is 5 wide and 14 high,
  // so it starts at x 12, y 3, with the baseline at 3 + 10 - 4 = 9 and the
  // glyph at x 13..16, y 4..5.
  void Draw(const SString& text, SColor color, const SRect* clip = nullptr) {
    SFont("", 10).DrawText(bitmap, SRect(0, 0, 30, 20), text, glyphs, clip, color);
  }
  std::vector<uint8_t> RedRow(int x, int y, int count) {
    std::vector<uint8_t> reds;
    for (int i = 0; i < count; ++i) reds.push_back(bitmap.GetPixel(x + i, y).red);
    return reds;
  }

  SBitmap bitmap;
  SGlyphBuffer glyphs;
};

TEST_F(DrawText, GlyphsSitOnTheBaselineOfTheCentredText) {
  Draw("A", kRed);
  EXPECT_EQ(RedRow(12, 3, 6), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(RedRow(12, 4, 6), (std::vector<uint8_t>{0, 255, 128, 0, 64, 0}));
  EXPECT_EQ(RedRow(12, 5, 6), (std::vector<uint8_t>{0, 255, 255, 255, 255, 0}));
  EXPECT_EQ(RedRow(12, 6, 6), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bitmap.GetPixel(13, 4), kRed);  // full coverage is stored exactly
  EXPECT_GE(glyphs.size(), 8u);
}

TEST_F(DrawText, CoverageScalesATransparentColour) {
  Draw("A", SColor(255, 0, 0, 127));
  EXPECT_EQ(RedRow(13, 4, 4), (std::vector<uint8_t>{128, 64, 0, 31}));
  Draw("A", SColor(255, 0, 0, 255));  // invisible: nothing at all, not even faint coverage
  EXPECT_EQ(RedRow(13, 4, 4), (std::vector<uint8_t>{128, 64, 0, 31}));
  bitmap.Fill(kBlack);
  Draw("A", SColor(255, 0, 0, 250));
  EXPECT_EQ(RedRow(13, 4, 4), (std::vector<uint8_t>{4, 1, 0, 0}));
}

TEST_F(DrawText, OnlyInsideTheClip) {
  const SRect clip(14, 0, 40, 5);
  Draw("A", kRed, &clip);
  EXPECT_EQ(RedRow(12, 4, 6), (std::vector<uint8_t>{0, 0, 128, 0, 64, 0}));
  EXPECT_EQ(RedRow(12, 5, 6), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
}

TEST_F(DrawText, BlanksAndControlBytesAdvanceWithoutDrawing) {
  Draw("A\tA", kRed);  // 15 wide: starts at x 7
  EXPECT_EQ(glyphCodes, (std::vector<unsigned>{'A', ' ', 'A'}));
  EXPECT_EQ(RedRow(7, 5, 30), (std::vector<uint8_t>{0, 255, 255, 255, 255, 0, 0, 0, 0, 0,  //
                                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,            //
                                                    0, 255, 255, 255, 255, 0, 0, 0, 0, 0}));
}

TEST_F(DrawText, DoubleByteCharactersAreOneCode) {
  ruvane::testing::ScopedLocale japanese(932, "ja");
  Draw("\x82\xa0x", kRed);
  EXPECT_EQ(glyphCodes, (std::vector<unsigned>{0x82A0, 'x'}));
}

TEST_F(DrawText, NothingWithoutAFont) {
  platform::SetFontOpener([](const platform::FontRequest&) -> std::unique_ptr<platform::Font> { return nullptr; });
  Draw("A", kRed);
  SBitmap empty;
  SFont("", 10).DrawText(empty, SRect(0, 0, 30, 20), "A", glyphs, nullptr, kRed);
  EXPECT_EQ(RedRow(12, 5, 6), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace slib
