/*
 * Google Test cases that pin down how SString behaves at its limits and under each edit, how
 * SStringUnion slices and matches, and how SToken packs text. Each case builds a value, applies
 * one group of operations and compares the resulting bytes through S. The character cases run
 * inside a ScopedLocale for code page 932 and build their double-byte input with Encoded.
 */
#include "slib/string.h"

#include <gtest/gtest.h>

#include <string>

#include "slib/language.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::ScopedLocale;

// Copies the bytes into a std::string, so EXPECT_EQ compares and prints them exactly, embedded
// NULs included.
std::string S(const SString& s) { return std::string(s.View()); }

TEST(SString, GrowsWithSpacesAndCutsWhenShrinking) {
  SString s("ab");
  s.SetLength(5);
  EXPECT_EQ(S(s), "ab   ");
  // Index Length() reads the terminating NUL, which is still in place after growing.
  EXPECT_EQ(s[5], '\0');
  s.SetLength(1);
  EXPECT_EQ(S(s), "a");
  s.SetLength(0);
  EXPECT_TRUE(s.IsEmpty());
}

// kMaxLength itself is allowed; one byte more, by any route, leaves an empty string.
TEST(SString, CeilingEmptiesInsteadOfFailing) {
  SString s;
  s.SetLength(SString::kMaxLength);
  EXPECT_EQ(s.Length(), SString::kMaxLength);
  s.AppendByte('x');
  EXPECT_TRUE(s.IsEmpty());
  s.SetLength(SString::kMaxLength + 1);
  EXPECT_TRUE(s.IsEmpty());
  s = "abc";
  s.SetLength(-1);
  EXPECT_TRUE(s.IsEmpty());

  // 65,537 bytes are rejected and 65,536 are kept, so the C-string constructor takes a text of
  // exactly kMaxLength.
  std::string longText(SString::kMaxLength + 1, 'x');
  EXPECT_TRUE(SString(longText.c_str()).IsEmpty());
  longText.pop_back();
  EXPECT_EQ(SString(longText.c_str()).Length(), SString::kMaxLength);
  EXPECT_TRUE(SString(static_cast<const char*>(nullptr)).IsEmpty());

  SString a("abc");
  // Appending an absent C string empties the target; it is not a no-op.
  a.Append(static_cast<const char*>(nullptr));
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_TRUE((SString("x") + static_cast<const char*>(nullptr)).IsEmpty());
  EXPECT_TRUE((static_cast<const char*>(nullptr) + SString("x")).IsEmpty());
}

TEST(SString, RangesAndBuffers) {
  const char text[] = "hello";
  // The range constructor copies [first, last); a reversed range or a null first gives an empty
  // string.
  EXPECT_EQ(S(SString(text + 1, text + 4)), "ell");
  EXPECT_TRUE(SString(text + 4, text + 1).IsEmpty());
  EXPECT_TRUE(SString(nullptr, text).IsEmpty());

  const char buffer[] = {'a', 'b', '\0', 'c', 'd'};
  SString s;
  // The copy stops at the NUL at index 2, so the result points one past it, at buffer + 3.
  EXPECT_EQ(s.AssignBuffer(buffer, 5), buffer + 3);  // stopped at the NUL: one further
  EXPECT_EQ(S(s), "ab");
  // Here the count of 2 runs out before any NUL, so the result is exactly buffer + 5.
  EXPECT_EQ(s.AssignBuffer(buffer + 3, 2), buffer + 5);
  EXPECT_EQ(S(s), "cd");
  // A count of 0 means kMaxLength, so here the end pointer alone stops the copy after one byte.
  EXPECT_EQ(s.AssignBuffer(buffer, 0, buffer + 1), buffer + 1);
  EXPECT_EQ(S(s), "a");
  EXPECT_EQ(s.AssignBuffer(buffer, -1), nullptr);
  EXPECT_TRUE(s.IsEmpty());
}

TEST(SString, AppendPrependAndConcatenate) {
  SString s("ab");
  // Appending a string to itself doubles it rather than reading the bytes while they are being
  // changed.
  s.Append(s);
  EXPECT_EQ(S(s), "abab");
  s.PrependByte('>').AppendByte('<');
  EXPECT_EQ(S(s), ">abab<");
  // The const char* + SString overload runs first; its result is then joined with "z".
  EXPECT_EQ(S("x" + SString("y") + "z"), "xyz");
  SString full;
  full.SetLength(SString::kMaxLength);
  // A concatenation that would pass kMaxLength gives an empty string.
  EXPECT_TRUE((full + SString("a")).IsEmpty());
}

TEST(SString, InsertAndEraseWrapPositions) {
  struct Case {
    const char* start;
    bool insert;
    int pos, n;
    const char* expected;
  };
  // Positions are taken modulo the length: on "abc", -1 becomes 2 and 4 becomes 1. On an empty
  // string the position does not matter, and a negative n empties the string. Erasing at -2 on
  // "abcdef" starts at 4, and n = 9 removes only the 2 bytes that are left.
  const Case cases[] = {
      {"abc", true, 1, 2, "a--bc"},  {"abc", true, -1, 1, "ab-c"}, {"abc", true, 4, 1, "a-bc"},
      {"", true, 7, 3, "---"},       {"abc", true, 0, 0, "abc"},   {"abc", true, 0, -1, ""},
      {"abcdef", false, 1, 2, "adef"}, {"abcdef", false, -2, 9, "abcd"}, {"abc", false, 0, 0, "abc"},
      {"abc", false, 0, -1, ""},     {"", false, 3, 2, ""},
  };
  for (const Case& c : cases) {
    SString s(c.start);
    if (c.insert) s.Insert(c.pos, c.n, '-');
    else s.Erase(c.pos, c.n);
    EXPECT_EQ(S(s), c.expected) << c.start << (c.insert ? " insert " : " erase ") << c.pos << "," << c.n;
  }
  SString big;
  big.SetLength(SString::kMaxLength);
  // Inserting into a full string empties it, like every other operation past the ceiling.
  big.Insert(0, 1, 'x');
  EXPECT_TRUE(big.IsEmpty());
}

TEST(SString, ControlBytesAndTrimming) {
  // The explicit length of 13 keeps the bytes after the embedded NUL, so the case shows that both
  // calls cut there.
  SString s(std::string_view("\x01 a\tb\x7f c\0rest", 13));
  SString removed = s;
  removed.RemoveControlBytes();
  // Tab and 0x01 go, while 0x7F stays because it is not below 0x20.
  EXPECT_EQ(S(removed), " ab\x7f c");
  SString trimmed = s;
  trimmed.TrimFront();
  // TrimFront also drops the 0x7F that RemoveControlBytes keeps.
  EXPECT_EQ(S(trimmed), "ab c");
  SString spaced("  a b  ");
  spaced.TrimFront();
  // Only the front is trimmed; trailing blanks remain.
  EXPECT_EQ(S(spaced), "a b  ");
}

TEST(SString, CopyToFixedBuffer) {
  char buffer[5];
  // With 5 bytes of room, 4 bytes are copied and a NUL follows, so the result is 4 + 1 = 5.
  EXPECT_EQ(SString("abcdef").CopyTo(buffer, buffer + 5), 5);
  EXPECT_STREQ(buffer, "abcd");
  // "ab" returns 3, and the three bytes after it are all NUL.
  EXPECT_EQ(SString("ab").CopyTo(buffer, buffer + 5), 3);
  EXPECT_EQ(std::string(buffer, 5), std::string("ab\0\0\0", 5));
}

TEST(SString, EqualityCompareAndLiterals) {
  // The comparison stops at the literal's tab, so only "Exit" is compared.
  EXPECT_TRUE(SString("Exit").EqualsLiteral("Exit\tja:終了"));
  EXPECT_FALSE(SString("Exit").EqualsLiteral("Exits\tja:終了"));
  EXPECT_FALSE(SString("Exit").EqualsLiteral(nullptr));
  // An empty string equals an empty literal.
  EXPECT_TRUE(SString().EqualsLiteral(""));
  EXPECT_EQ(SString("ab").Compare(SString("abc")), -1);
  EXPECT_EQ(SString("b").Compare(SString("abc")), 1);
  // 0xFF is greater than 'a' only when bytes are compared unsigned.
  EXPECT_EQ(SString("\xff").Compare(SString("a")), 1);  // bytes compare unsigned
  EXPECT_EQ(SString("abc").Compare(SString("abc")), 0);
}

TEST(SString, MovingHandsTheBytesOver) {
  // The text is too long for the small-string buffer of std::string, so the pointer check shows
  // that the heap buffer itself moves.
  SString a("a text too long to be kept inside the string object itself");
  const char* bytes = a.c_str();
  SString b(std::move(a));
  EXPECT_EQ(b.c_str(), bytes);
  SString c;
  c = std::move(b);
  EXPECT_EQ(c.c_str(), bytes);
}

TEST(SString, CharactersUnderDoubleByteRules) {
  // The 2 characters take 4 bytes under code page 932, and a non-zero encoding token counts single
  // bytes instead.
  ScopedLocale ja(932, "ja");
  SString shutdown(std::string_view(Encoded("終了", 932)));
  ASSERT_EQ(shutdown.Length(), 4);
  EXPECT_EQ(shutdown.CharCount(), 2);
  EXPECT_EQ(shutdown.CharCount(SToken("euc")), 4);
  EXPECT_EQ(shutdown.CharCount(SToken("big5")), 4);
  EXPECT_EQ(shutdown.CharOffset(1), 2);
  // -1 taken modulo the 2 characters is 1, so this is the same offset as CharOffset(1).
  EXPECT_EQ(shutdown.CharOffset(-1), 2);

  SString s = shutdown;
  // Keeping one character keeps both of its bytes.
  s.SetCharLength(1);
  EXPECT_EQ(s.Length(), 2);
  s = shutdown;
  // For 4 characters the 2 missing ones become 2 spaces.
  s.SetCharLength(4);
  EXPECT_EQ(S(s), Encoded("終了", 932) + "  ");
  s.SetCharLength(-1);
  EXPECT_TRUE(s.IsEmpty());

  SString codes;
  // 'A' becomes one byte and 0x8F49 becomes two bytes with the high byte first; 0x10000 is above
  // 0xFFFF and adds nothing.
  codes.AppendCharCode('A').AppendCharCode(0x8F49).AppendCharCode(0x10000);
  EXPECT_EQ(S(codes), "A\x8F\x49");
}

TEST(SString, TakeFirstWord) {
  SString list("Top-1-line Left-2-lines Title-bar");
  // Each call removes one word, so three calls leave the list empty, and a fourth call returns an
  // empty word.
  EXPECT_EQ(S(list.TakeFirstWord()), "Top-1-line");
  EXPECT_EQ(S(list.TakeFirstWord()), "Left-2-lines");
  EXPECT_EQ(S(list.TakeFirstWord()), "Title-bar");
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(list.TakeFirstWord().IsEmpty());

  SString quoted("\"a b\" c");
  // The quotes are dropped from the word, and the rest moves to the front with spaces behind it,
  // so the length stays 7.
  EXPECT_EQ(S(quoted.TakeFirstWord()), "a b");
  EXPECT_EQ(S(quoted).substr(0, 1), "c");
  EXPECT_EQ(quoted.Length(), 7);  // the rest moves to the front, spaces behind

  SString escaped("\"a\\\" b\" c");
  // A backslash-escaped quote does not end the word, and the backslash stays in it.
  EXPECT_EQ(S(escaped.TakeFirstWord()), "a\\\" b");
  SString inner("\"x\"y z\" w");
  // A quote that is followed by a non-blank byte is part of the word; only the quote before a
  // blank closes it.
  EXPECT_EQ(S(inner.TakeFirstWord()), "x\"y z");
  SString blank("   ");
  // An all-blank string yields an empty word and is left as it was.
  EXPECT_TRUE(blank.TakeFirstWord().IsEmpty());
  EXPECT_EQ(S(blank), "   ");
}

TEST(SStringUnion, SlicesAndMatching) {
  const char* text = "warning";
  // The slice covers "warn", so Matches needs text that begins with those 4 bytes, and a shorter
  // text fails.
  SStringUnion four(text, text + 4);
  EXPECT_TRUE(four.Matches("warning"));
  EXPECT_FALSE(four.Matches("wa"));
  EXPECT_TRUE(SStringUnion().Matches("anything"));
  EXPECT_TRUE(four == SString("warn"));
  EXPECT_FALSE(four == SString("warning"));
  // 70,000 bytes with no NUL in the first 65,535 give an empty slice.
  std::string longText(70000, 'x');
  EXPECT_TRUE(SStringUnion(longText.c_str()).IsEmpty());
  EXPECT_TRUE(SStringUnion(static_cast<const char*>(nullptr)).IsEmpty());
  EXPECT_EQ(S(SString(SStringUnion("abc"))), "abc");
}

TEST(SToken, PacksFourPrintableCharacters) {
  // Letters are folded to lower case before packing.
  EXPECT_EQ(SToken("JA"), SToken("ja"));
  // The first character goes into the lowest byte, so the packed value reads back to front.
  EXPECT_EQ(SToken("big5").Value(), 0x35676962u);
  // Punctuation is skipped without stopping; a control byte stops the packing, and more than four
  // characters are cut off.
  EXPECT_EQ(SToken("a-b.c"), SToken("abc"));
  EXPECT_EQ(SToken("abcdef"), SToken("abcd"));
  EXPECT_EQ(SToken("ab\x01" "cd"), SToken("ab"));
  // A count of 2 reads only the first two bytes.
  EXPECT_EQ(SToken("abcd", 2), SToken("ab"));
  // An empty text and a null pointer both give the null token.
  EXPECT_TRUE(SToken("").IsNull());
  EXPECT_TRUE(SToken(nullptr).IsNull());
}

}  // namespace
}  // namespace slib
