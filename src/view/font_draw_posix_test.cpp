// Texts drawn with the real FreeType fonts come out the same whether their
// glyphs are rendered afresh or taken from the glyph source's cache.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "slib/font.h"
#include "slib/platform_glyphs.h"
#include "support/test_support.h"
#include "view/bitmap.h"

namespace slib {
namespace {

struct Sample {
  int codePage;
  const char* language;
  std::string text;  // bytes of the code page
  int size;
  const char* style;
  const char* face = "";
};

// English and Japanese in several sizes and styles, and one byte string in
// one font read in both code pages (its half-width kana are single bytes that
// 1252 reads as other letters).
std::vector<Sample> Samples() {
  using ruvane::testing::Encoded;
  const std::string japanese = Encoded("令和6年5月 憲法記念日 ｶﾚﾝﾀﾞｰ", 932);
  std::vector<Sample> samples;
  for (const char* style : {"", "B", "I", "BI"}) {
    for (int size : {9, 12, 18, 31}) {
      samples.push_back({1252, "en", "Golden Week, May 2024", size, style});
      samples.push_back({932, "ja", japanese, size, style});
    }
  }
  samples.push_back({932, "ja", japanese, 12, "", "IPAGothic"});
  samples.push_back({1252, "en", japanese, 12, "", "IPAGothic"});
  return samples;
}

// The pixels of a sample in the active code page: the text centred in a box
// wider than the bitmap, as the calendar's footer cells draw it, and again
// in a clip.
std::string Paint(const Sample& sample) {
  SBitmap bitmap;
  if (bitmap.Create(150, 48, false, 24)) return std::string();
  bitmap.Fill(SColor(255, 255, 255));
  const SFont font(sample.face, sample.size, sample.style);
  SGlyphBuffer glyphs;
  font.DrawText(bitmap, SRect(-90, 0, 260, 48), SString(std::string_view(sample.text)), glyphs, nullptr,
                SColor(0, 0, 160));
  const SRect clip(30, 10, 100, 30);
  font.DrawText(bitmap, SRect(0, 8, 150, 40), SString(std::string_view(sample.text)), glyphs, &clip,
                SColor(200, 0, 0, 90));
  return bitmap.ToBmpFile();
}

std::string PaintInItsLocale(const Sample& sample) {
  ruvane::testing::ScopedLocale locale(sample.codePage, sample.language);
  return Paint(sample);
}

bool HasFonts() {
  ruvane::testing::ScopedLocale japanese(932, "ja");
  return platform::OpenFont(SFont("", 12).Request()) != nullptr;
}

TEST(CachedGlyphs, DrawTheSamePixelsAsFreshlyRenderedOnes) {
  if (!HasFonts()) GTEST_SKIP() << "no fonts installed";
  const std::vector<Sample> samples = Samples();
  std::vector<std::string> cold;
  for (const Sample& sample : samples) {
    platform::ReleaseGlyphCaches();
    cold.push_back(PaintInItsLocale(sample));
  }
  const std::string blank = PaintInItsLocale({1252, "en", " ", 12, ""});
  for (size_t i = 0; i < samples.size(); ++i) EXPECT_NE(cold[i], blank) << i;
  // Warm: every font and glyph is known, and they were made in another order.
  for (size_t i = samples.size(); i-- > 0;) EXPECT_EQ(PaintInItsLocale(samples[i]), cold[i]) << i;
}

TEST(CachedGlyphs, TwoThreadsDrawingAtOnceGetTheirOwnPixels) {
  if (!HasFonts()) GTEST_SKIP() << "no fonts installed";
  // The locale is the process's: both threads draw the Japanese samples.
  ruvane::testing::ScopedLocale japanese(932, "ja");
  std::vector<Sample> samples;
  for (const Sample& sample : Samples())
    if (sample.codePage == 932) samples.push_back(sample);
  platform::ReleaseGlyphCaches();
  std::vector<std::string> expected;
  for (const Sample& sample : samples) expected.push_back(Paint(sample));
  auto drawAll = [&samples](std::vector<std::string>& out, bool release) {
    for (int round = 0; round < 3; ++round) {
      if (release) platform::ReleaseGlyphCaches();
      for (const Sample& sample : samples) out.push_back(Paint(sample));
    }
  };
  std::vector<std::string> first;
  std::vector<std::string> second;
  std::thread other(drawAll, std::ref(second), true);
  drawAll(first, false);
  other.join();
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i], expected[i % samples.size()]) << i;
    EXPECT_EQ(second[i], expected[i % samples.size()]) << i;
  }
}

TEST(CachedGlyphs, StayRightWhenTheCachesOverflow) {
  if (!HasFonts()) GTEST_SKIP() << "no fonts installed";
  ruvane::testing::ScopedLocale japanese(932, "ja");
  const Sample sample = Samples()[1];
  platform::ReleaseGlyphCaches();
  const std::string before = Paint(sample);
  // More sizes and glyphs than the caches hold: they start again empty.
  std::string printable;
  for (char c = ' '; c < 127; ++c) printable += c;
  for (int size = 6; size <= 80; ++size) EXPECT_GT(SFont("", size).Measure(SString(printable)).width, 0);
  EXPECT_EQ(Paint(sample), before);
}

}  // namespace
}  // namespace slib
