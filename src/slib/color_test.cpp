/*
 * Tests SColor's text forms, its platform colour value and Blend. The expected values follow the
 * rules in ToText, FromText and Blend: opacity is written instead of transparency, the last form
 * mark wins, list values are clamped, and blending uses 12-bit weights.
 */
#include "slib/color.h"

#include <gtest/gtest.h>

#include <string>

namespace slib {
namespace {

// An empty format gives the list form used by the settings.
std::string Text(SColor c, const char* format = "") { return std::string(c.ToText(format).View()); }

TEST(SColor, WritesTheSettingsForms) {
  EXPECT_EQ(Text(SColor(255, 0, 0)), "(255,0,0)");
  EXPECT_EQ(Text(SColor(255, 255, 255, 128)), "(255,255,255,127)");
  EXPECT_EQ(Text(SColor(255, 128, 0), "#"), "#FF8000");
  EXPECT_EQ(Text(SColor(255, 128, 0, 127), "#"), "#FF800080");
  EXPECT_EQ(Text(SColor(171, 205, 239), "x#"), "#abcdef");
  EXPECT_EQ(Text(SColor(171, 205, 239), "x#X"), "#ABCDEF");
  EXPECT_EQ(Text(SColor(1, 2, 3, 5), "/"), "(1,2,3) 250");
  EXPECT_EQ(Text(SColor(1, 2, 3, 5), "#/"), "(1,2,3) 250");
  EXPECT_EQ(Text(SColor(1, 2, 255), "3"), "(001,002,255)");
  EXPECT_EQ(Text(SColor(1, 2, 255), "h"), "(0h1,0h2,0hff)");
}

TEST(SColor, ReadsBothForms) {
  struct Case {
    const char* text;
    SColor expected;
  } cases[] = {
      {"#FF8000", SColor(255, 128, 0)},         {"#FF800080", SColor(255, 128, 0, 127)},
      {"#F80", SColor()},                        {"#ff8000f", SColor(255, 128, 0)},
      {"#FF8000zz", SColor(255, 128, 0)},       {"#", SColor()},
      {"(255,0,0)", SColor(255, 0, 0)},          {"255 0 0", SColor(255, 0, 0)},
      {"(300,-5,0)", SColor(255, 0, 0)},         {"(255,255,255,127)", SColor(255, 255, 255, 128)},
      {"(1,2,3,4,5)", SColor(1, 2, 3, 251)},     {"7", SColor(7, 0, 0)},
      {"", SColor()},                            {"junk", SColor()},
  };
  // The cases show that a short "#F80" reads as black, that a 5-number list keeps only the first
  // four (the fourth, opacity 4, becomes transparency 251), and that a lone number sets red.
  for (const Case& c : cases) EXPECT_EQ(SColor::FromText(c.text), c.expected) << c.text;
  // Each colour must survive a round trip through both the list form and the hexadecimal form.
  for (SColor c : {SColor(1, 2, 3), SColor(250, 0, 9, 77)}) {
    EXPECT_EQ(SColor::FromText(c.ToText()), c);
    EXPECT_EQ(SColor::FromText(c.ToText("#")), c);
  }
}

// Starting at every fifth byte of a byte soup (only the first start begins with '#'), whatever
// colour is read must write to a text that reads back as the same colour.
TEST(SColor, AnyBytesReadAsAColourThatWritesBack) {
  std::string bytes = "#";
  for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>((i * 37) & 0xFF));
  for (size_t start = 0; start < bytes.size(); start += 5) {
    const SColor c = SColor::FromText(SStringUnion(bytes.data() + start, bytes.data() + bytes.size()));
    EXPECT_EQ(SColor::FromText(c.ToText()), c) << start;
  }
}

TEST(SColor, PlatformColourValue) {
  // Transparency is left out of the platform value, and FromColorRef returns an opaque colour.
  EXPECT_EQ(SColor(0x12, 0x34, 0x56, 9).ToColorRef(), 0x563412u);
  EXPECT_EQ(SColor::FromColorRef(0x563412), SColor(0x12, 0x34, 0x56));
}

TEST(SColor, BlendsWithTwelveBitWeights) {
  const SColor black(0, 0, 0);
  // These three lines check the early returns: an opaque source, an invisible source, and an
  // invisible destination.
  EXPECT_EQ(SColor::Blend(SColor(255, 0, 0), SColor(1, 2, 3, 40)), SColor(255, 0, 0));
  EXPECT_EQ(SColor::Blend(SColor(9, 9, 9, 255), SColor(1, 2, 3, 40)), SColor(1, 2, 3, 40));
  EXPECT_EQ(SColor::Blend(SColor(9, 8, 7, 100), SColor(1, 2, 3, 255)), SColor(9, 8, 7, 100));
  // Source weight 2056 gives 2056 * 4095 / 65536 = 128 for each channel.
  EXPECT_EQ(SColor::Blend(SColor(255, 255, 255, 127), black), SColor(128, 128, 128));
  // A half-transparent source over a half-transparent destination: the
  // destination weight is scaled by its own opacity and both renormalised.
  EXPECT_EQ(SColor::Blend(SColor(255, 255, 255, 127), SColor(0, 0, 0, 127)), SColor(170, 170, 170, 63));
}

}  // namespace
}  // namespace slib
