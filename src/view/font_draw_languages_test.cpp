// Korean and Chinese text drawn with the system's real fonts (FreeType on
// Linux, GDI under Wine) shows real glyphs, never the missing-glyph box: two
// different characters of a language draw two different pictures with ink.
#include <gtest/gtest.h>

#include <string>

#include "slib/font.h"
#include "slib/platform.h"
#include "support/test_support.h"
#include "view/bitmap.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;

struct Case {
  int codePage;
  const char* language;
  const char* face;  // empty: the language's default face
  const char* first;
  const char* second;
};

// The character drawn large in black on white, and the number of pixels it inked.
std::string Picture(const Case& c, const char* character, int& ink) {
  SBitmap bitmap;
  if (bitmap.Create(40, 40, false, 24)) return std::string();
  const SColor white(255, 255, 255);
  bitmap.Fill(white);
  SGlyphBuffer glyphs;
  SFont(c.face, 28).DrawText(bitmap, bitmap.GetRect(), SString(std::string_view(Encoded(character, c.codePage))),
                             glyphs, nullptr, SColor(0, 0, 0));
  ink = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) ink += bitmap.GetPixel(x, y) != white;
  return bitmap.ToBmpFile();
}

TEST(EastAsianText, IsDrawnWithRealGlyphs) {
  const Case cases[] = {
      {949, "kr", "", "한", "글"},
      {936, "ch", "", "汉", "语"},
      {950, "tw", "", "漢", "語"},
      {932, "ja", "", "暦", "語"},
#ifndef _WIN32
      // A face without the language's characters borrows them from one that
      // has them (GDI leaves such a face to its font links).
      {949, "kr", "IPAGothic", "한", "글"},
#endif
  };
  [[maybe_unused]] const int systemCodePage = platform::AnsiCodePage();
  for (const Case& c : cases) {
#ifdef _WIN32
    // GDI reads the character codes in the system's code page: each
    // language is checked in its own locale (scripts/test runs them all).
    if (c.codePage != systemCodePage) continue;
#endif
    ruvane::testing::ScopedLocale locale(c.codePage, c.language);
    int firstInk = 0;
    int secondInk = 0;
    const std::string first = Picture(c, c.first, firstInk);
    const std::string second = Picture(c, c.second, secondInk);
    EXPECT_GT(firstInk, 40) << c.language << " " << c.face;
    EXPECT_GT(secondInk, 40) << c.language << " " << c.face;
    EXPECT_TRUE(first != second) << c.language << " " << c.face << ": both are the missing-glyph box";
  }
}

}  // namespace
}  // namespace slib
