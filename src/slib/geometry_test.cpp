/*
 * Tests rectangle overlap, bounds, moving and placing, the text forms of the geometry types,
 * wrapping at the 32-bit extremes, and MatchSignature's pattern pairs.
 */
#include "slib/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "slib/signature.h"

namespace slib {
namespace {

TEST(SRect, IntersectAndUnion) {
  const SRect a(0, 0, 10, 10);
  EXPECT_EQ(a.Intersect(SRect(5, 2, 20, 8)), SRect(5, 2, 10, 8));
  EXPECT_EQ(a.Intersect(SRect(10, 0, 20, 10)), SRect());  // touching edges share nothing
  // A zero-width rectangle is empty, so the overlap is all zeros.
  EXPECT_EQ(a.Intersect(SRect(3, 3, 3, 9)), SRect());
  EXPECT_EQ(a.Union(SRect(-5, 4, 2, 12)), SRect(-5, 0, 10, 12));
  EXPECT_EQ(SRect(4, 4, 4, 9).Union(SRect(1, 2, 3, 4)), SRect(1, 2, 3, 4));
  // The inverted other is empty, so the union is a unchanged.
  EXPECT_EQ(a.Union(SRect(7, 7, 2, 2)), a);
  // Both rectangles are empty (one inverted, one zero-size), so the union is all zeros, not either
  // value.
  EXPECT_EQ(SRect(5, 5, 1, 1).Union(SRect(9, 9, 9, 9)), SRect());
}

TEST(SRect, OffsetGrowShrinkAndPlace) {
  // Built from an origin and a size, so right = 1 + 10 and bottom = 2 + 20.
  SRect r(SPoint(1, 2), SSquare(10, 20));
  EXPECT_EQ(r, SRect(1, 2, 11, 22));
  r.Offset(SPoint(5, -1));
  EXPECT_EQ(r, SRect(6, 1, 16, 21));
  r.OffsetBack(SPoint(5, -1));
  EXPECT_EQ(r, SRect(1, 2, 11, 22));
  // Grow moves each edge outward by its own margin: left 1-1, top 2-2, right 11+3, bottom 22+4.
  r.Grow(SMargin(1, 2, 3, 4));
  EXPECT_EQ(r, SRect(0, 0, 14, 26));
  r.Shrink(SMargin(1, 2, 3, 4));
  EXPECT_EQ(r, SRect(1, 2, 11, 22));

  const SRect box(0, 0, 25, 30);
  // The spare 15 halves to 7 across, and the spare 20 halves to 10 down.
  EXPECT_EQ(box.Place(SSquare(10, 10), 0, 0), SRect(7, 10, 17, 20));
  EXPECT_EQ(box.Place(SSquare(10, 10), 1, 1), SRect(15, 20, 25, 30));
  // Alignments other than 0 and 1 both fall back to left and top.
  EXPECT_EQ(box.Place(SSquare(10, 10), 2, -1), SRect(0, 0, 10, 10));
  EXPECT_EQ(box.Place(SSquare(30, 10), 0, 0).left, -2);  // halved toward zero
}

TEST(Geometry, TextForms) {
  EXPECT_EQ(SPoint(120, -4).ToText().View(), "(120,-4)");
  EXPECT_EQ(SSquare(32, 24).ToText().View(), "(32,24)");
  EXPECT_EQ(SMargin(1, -2, 3, 4).ToText().View(), "1,-2,3,4");
  EXPECT_EQ(SPoint::FromText("(120,-4)"), SPoint(120, -4));
  // The separators can be spaces, and numbers after the second are ignored.
  EXPECT_EQ(SSquare::FromText("32 24 99"), SSquare(32, 24));
  EXPECT_EQ(SSquare::FromText("32"), SSquare(32, 0));
  EXPECT_EQ(SMargin::FromText("5,6"), SMargin(5, 6, 0, 0));
  // Bytes that contain no digits read as all zeros.
  EXPECT_EQ(SMargin::FromText("\xff\x80"), SMargin());
  EXPECT_EQ(SPoint::FromText(""), SPoint());
}

TEST(Geometry, ExtremeValuesWrapInsteadOfOverflowing) {
  // The origin plus the size wraps: right = INT_MAX + INT_MAX = -2 and bottom = INT_MIN + INT_MAX
  // = -1.
  SRect r(SPoint(INT_MAX, INT_MIN), SSquare(INT_MAX, INT_MAX));
  // The left edge traces as INT_MAX + INT_MAX = -2, then -2 - INT_MIN = INT_MAX - 1. The right
  // edge traces as -2 + INT_MAX = INT_MAX - 2, then + INT_MAX = 2^32 - 4, which wraps to -4.
  r.Offset(SPoint(INT_MAX, INT_MAX)).Grow(SMargin(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  EXPECT_EQ(r, SRect(INT_MAX - 1, INT_MAX, -4, -3));  // each edge wrapped modulo 2^32
  EXPECT_EQ(r.Width(), INT_MAX - 1);
  // Centring across traces as (INT_MAX - INT_MIN - INT_MIN) / 2 = 3·2^30 - 1 in 64 bits. Adding
  // INT_MIN gives 2^30 - 1 = INT_MAX / 2. Bottom alignment gives INT_MAX - INT_MAX = 0.
  EXPECT_EQ(SRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX).Place(SSquare(INT_MIN, INT_MAX), 0, 1),
            SRect(SPoint(INT_MAX / 2, 0), SSquare(INT_MIN, INT_MAX)));
  EXPECT_EQ(SPoint(INT_MIN, 0) - SPoint(1, 0), SPoint(INT_MAX, 0));
  EXPECT_EQ(SMargin(INT_MAX, 0, 1, 0).Horizontal(), INT_MIN);
  EXPECT_EQ(SPoint(1, 2).Difference(SPoint(4, 0)), SSquare(3, -2));
  EXPECT_TRUE(SPoint().IsZero());
  EXPECT_FALSE(SSquare(0, 1).IsZero());
}

// The pattern is read two characters at a time, and each pair matches one byte. A match returns
// the position after the last byte matched, and a failure returns null.
TEST(MatchSignature, PairsOfPatternCharacters) {
  const std::string bmp = "BM" + std::string(12, '\x07') + "rest";
  const char* first = bmp.data();
  const char* last = first + bmp.size();
  // 28 pattern characters make 14 pairs, so 14 bytes are matched. Each "::" pair matches one of
  // the 0x07 bytes here.
  EXPECT_EQ(MatchSignature(first, last, "+B+M::::::::::::::::::::::::"), first + 14);
  // A range one byte shorter than the pattern needs gives null.
  EXPECT_EQ(MatchSignature(first, first + 13, "+B+M::::::::::::::::::::::::"), nullptr);
  // Three pairs match three bytes, and hex digits are accepted in either case.
  EXPECT_EQ(MatchSignature(first, last, "424d/a"), first + 3);
  EXPECT_EQ(MatchSignature(first, last, "424D/A"), first + 3);
  // The pair "+m" does not match the byte 'M'.
  EXPECT_EQ(MatchSignature(first, last, "+B+m"), nullptr);
  EXPECT_EQ(MatchSignature(first, last, "+B+"), nullptr);    // half a pair
  EXPECT_EQ(MatchSignature(first, last, "+B/q"), nullptr);   // no such escape
  EXPECT_EQ(MatchSignature(first, last, "+B-M"), nullptr);   // no such pair
  // An empty pattern matches nothing and returns first itself.
  EXPECT_EQ(MatchSignature(first, last, ""), first);
  const char escaped[] = {0, 7, 8, 9, 10, 11, 12, 13, 0x18, 0x1B, 0x20, 0x7F};
  // Twelve two-character escapes match the twelve bytes one for one.
  EXPECT_EQ(MatchSignature(escaped, escaped + 12, "/z/a/b/t/n/v/f/r/c/e/s/d"), escaped + 12);
  // A null range gives null, even for a pattern that matches any bytes.
  EXPECT_EQ(MatchSignature(nullptr, nullptr, "::"), nullptr);
}

}  // namespace
}  // namespace slib
