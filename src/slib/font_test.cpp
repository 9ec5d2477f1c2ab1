/*
 * Tests SFont's style parsing, font request fields, character set choice, measuring through a
 * substitute font opener, and the listing of system faces.
 */
#include "slib/font.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;

TEST(SFont, StyleLettersCountInUpperCaseBeforeTheFirstNonLetter) {
  const SFont font("Face", 12, "bIu");
  EXPECT_FALSE(font.HasStyle('B'));
  EXPECT_TRUE(font.HasStyle('I'));
  EXPECT_FALSE(font.HasStyle('U'));
  // The scan goes past U before it reaches S, because every character before S is a letter.
  EXPECT_TRUE(SFont("", 1, "USB").HasStyle('S'));
  // The space ends the scan before B is reached; the digit in the next line does the same.
  EXPECT_FALSE(SFont("", 1, "I B").HasStyle('B'));
  EXPECT_FALSE(SFont("", 1, "I2B").HasStyle('B'));

  const platform::FontRequest request = SFont("Face", 18, "BIUS").Request();
  EXPECT_EQ(request.face, "Face");
  EXPECT_EQ(request.height, -18);
  EXPECT_EQ(request.weight, 700);
  EXPECT_TRUE(request.italic && request.underline && request.strikeOut);
  // A style with no B gives the normal weight of 400.
  EXPECT_EQ(SFont("Face", 0, "x").Request().weight, 400);
  EXPECT_EQ(SFont("Face", 0).Request().height, 0);
  // Any size of zero or less gives height 0, not a positive height.
  EXPECT_EQ(SFont("Face", -3).Request().height, 0);
}

TEST(SFont, CharacterSetFollowsTheLanguageOnlyWithoutAFace) {
  struct Case {
    int codePage;
    const char* language;
    int charSet;
  } cases[] = {{932, "ja", 128}, {949, "ko", 129}, {936, "zh", 134}, {950, "zh", 136}, {1252, "en", 1}};
  for (const Case& c : cases) {
    ScopedLocale locale(c.codePage, c.language);
    EXPECT_EQ(SFont("", 12).CharSet(), c.charSet) << c.codePage;
    // A named face keeps set 1 under every locale.
    EXPECT_EQ(SFont("Tahoma", 12).CharSet(), 1);
  }
}

// A font that measures every byte 7 pixels wide and 11 high.
class FixedFont : public platform::Font {
 public:
  bool TextExtent(std::string_view text, int& width, int& height) override {
    // Records exactly what Measure passed, so the test can check that the control bytes were
    // blanked.
    lastText = std::string(text);
    width = 7 * static_cast<int>(text.size());
    height = 11;
    return true;
  }
  int Descent() override { return 2; }
  // Glyphs are never drawn here, so this only reports failure.
  long Glyph(unsigned, platform::GlyphMetrics&, uint8_t*, size_t) override { return -1; }
  static std::string lastText;
};
std::string FixedFont::lastText;

class SFontMeasure : public ::testing::Test {
 protected:
  // Puts the platform's own opener back, so later tests do not measure with FixedFont.
  void TearDown() override { platform::SetFontOpener(nullptr); }
};

TEST_F(SFontMeasure, ControlBytesMeasureAsBlanks) {
  platform::SetFontOpener([](const platform::FontRequest&) -> std::unique_ptr<platform::Font> {
    return std::make_unique<FixedFont>();
  });
  // Four bytes give 4 × 7 = 28 wide and 11 high. The tab and the DEL byte both count as blanks.
  EXPECT_EQ(SFont("", 10).Measure("a\tb\x7f"), SSquare(28, 11));
  EXPECT_EQ(FixedFont::lastText, "a b ");
  // An empty text returns (0, 0) before the opener is called.
  EXPECT_EQ(SFont("", 10).Measure(""), SSquare());
  // An opener that yields no font makes Measure return (0, 0).
  platform::SetFontOpener([](const platform::FontRequest&) -> std::unique_ptr<platform::Font> { return nullptr; });
  EXPECT_EQ(SFont("", 10).Measure("abc"), SSquare());
}

// The set-up installs IPA Gothic, a TrueType face that both builds list,
// under its English name or (Wine in a Japanese locale) its Japanese one.
TEST(SFontFaces, ListedSortedOnceWithoutVerticalMarks) {
  const SString english("IPAGothic");
  // The face may be listed under its native name in code page 932, so that encoding is also
  // accepted.
  const SString japanese(std::string_view(ruvane::testing::Encoded("IPAゴシック", 932)));
  const SArray<SString> all = SFont::ListFaces(false);
  const SArray<SString> trueType = SFont::ListFaces(true);
  // The TrueType list only filters the full list, so it can never hold more names.
  EXPECT_GE(all.Count(), trueType.Count());
  auto holds = [&](const SArray<SString>& faces) {
    for (int i = 0; i < faces.Count(); ++i)
      if (faces[i] == english || faces[i] == japanese) return true;
    return false;
  };
  std::string listed;
  for (int i = 0; i < all.Count(); ++i) listed += std::string(all[i].View()) + ";";
  EXPECT_TRUE(holds(all)) << "IPA Gothic not among " << listed;
  EXPECT_TRUE(holds(trueType)) << "IPA Gothic not among " << trueType.Count() << " TrueType faces";
  for (int i = 0; i < all.Count(); ++i) {
    // No listed name starts with '@', because vertical variants are stored under their plain
    // names.
    EXPECT_NE(all[i][0], '@');
    if (i > 0) {
      // Each name is strictly less than the next, which proves both the sorting and that no name
      // appears twice.
      EXPECT_LT(all[i - 1], all[i]);
    }
  }
  EXPECT_FALSE(SFont::DefaultFace().IsEmpty());
}

}  // namespace
}  // namespace slib
