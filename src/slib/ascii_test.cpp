#include "slib/ascii.h"

#include <gtest/gtest.h>

namespace slib {
namespace {

// The bytes at the edges of each class, and a double-byte lead byte as a
// signed char, which must belong to none of them.
TEST(Ascii, ClassesKeepTheirOwnMeaning) {
  struct Case {
    char c;
    bool control, blankOrControl, spaceOrTab, printable, digit, letter;
  };
  const Case cases[] = {
      {'\0', true, true, false, false, false, false},  {'\t', true, true, true, false, false, false},
      {'\x1F', true, true, false, false, false, false}, {' ', false, true, true, true, false, false},
      {'!', false, false, false, true, false, false},   {'0', false, false, false, true, true, false},
      {'9', false, false, false, true, true, false},    {'A', false, false, false, true, false, true},
      {'z', false, false, false, true, false, true},    {'~', false, false, false, true, false, false},
      {'\x7F', true, true, false, false, false, false}, {'\x82', false, false, false, false, false, false},
  };
  for (const Case& k : cases) {
    const int byte = static_cast<unsigned char>(k.c);
    EXPECT_EQ(IsAsciiControl(k.c), k.control) << byte;
    EXPECT_EQ(IsBlankOrControl(k.c), k.blankOrControl) << byte;
    EXPECT_EQ(IsSpaceOrTab(k.c), k.spaceOrTab) << byte;
    EXPECT_EQ(IsPrintableAscii(k.c), k.printable) << byte;
    EXPECT_EQ(IsAsciiDigit(k.c), k.digit) << byte;
    EXPECT_EQ(IsAsciiLetter(k.c), k.letter) << byte;
  }
}

TEST(Ascii, FoldingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(AsciiUpper('a'), 'A');
  EXPECT_EQ(AsciiUpper('Z'), 'Z');
  EXPECT_EQ(AsciiLower('Z'), 'z');
  EXPECT_EQ(AsciiLower('@'), '@');
  EXPECT_EQ(AsciiUpper('\xE0'), '\xE0');  // a Latin-1 letter and a lead byte stay as they are
  EXPECT_EQ(AsciiLower('\xC0'), '\xC0');
}

}  // namespace
}  // namespace slib
