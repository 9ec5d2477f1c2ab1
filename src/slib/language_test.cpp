/*
 * Tests language detection from the code page and the user's language, choosing a part of a
 * multilingual literal, the double-byte character walk, the lead-byte tables against the platform,
 * the locale the user's environment sets, and conversion to UTF-16 and UTF-8. ScopedLocale sets
 * the code page and the language name for the length of each block.
 */
#include "slib/language.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "slib/platform.h"
#include "slib/platform_common.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::ScopedLocale;

// Copies the bytes out so EXPECT_EQ can compare them and print them as std::string.
std::string S(const SString& s) { return std::string(s.View()); }

TEST(Language, FollowsTheCodePageThenTheUserLanguage) {
  struct Case {
    int codePage;
    const char* language;
    SToken expected;
  };
  // The four East Asian code pages decide the language with an empty name. Under 1252 the
  // two-letter tag comes from the language name instead.
  const Case cases[] = {{932, "", SToken("ja")}, {949, "", SToken("kr")}, {936, "", SToken("ch")},
                        {950, "", SToken("tw")}, {1252, "DEU", SToken("de")}, {1252, "ENU", SToken("en")}};
  for (const Case& c : cases) {
    ScopedLocale locale(c.codePage, c.language);
    EXPECT_EQ(SystemLanguage(), c.expected) << c.codePage << " " << c.language;
  }
}

TEST(Language, SelectsThePartOfTheSystemLanguage) {
  {
    ScopedLocale ja(932, "");
    EXPECT_EQ(S(SelectLanguageText("Exit\tja:終了")), Encoded("終了", 932));
    // "jap" is not followed by ':', so the search moves on and finds the ja part.
    EXPECT_EQ(S(SelectLanguageText("Exit\tjap:x\tja:y")), "y");
    // The ja part is empty, and the empty part is returned, not the English one.
    EXPECT_EQ(S(SelectLanguageText("Exit\tja:\tkr:z")), "");
    EXPECT_EQ(S(SelectLanguageText("Exit")), "Exit");
    // An explicit tag overrides the system's ja.
    EXPECT_EQ(S(SelectLanguageText("Exit\tkr:x", SToken("kr"))), "x");
  }
  {
    ScopedLocale en(1252, "ENU");
    EXPECT_EQ(S(SelectLanguageText("Exit\tja:終了")), "Exit");
    // A literal that starts with a tab has an empty English part.
    EXPECT_EQ(S(SelectLanguageText("\tja:x")), "");
  }
  {
    ScopedLocale de(1252, "DEU");
    // The de language has no part here, so the English part is used.
    EXPECT_EQ(S(SelectLanguageText("Exit\tja:x\tkr:y")), "Exit");
  }
  {
    ScopedLocale ch(936, "");
    EXPECT_EQ(S(SelectLanguageText("/\tja:x\tkr:y\ttw:z")), "/");
    // Three tabs in a row are skipped as one gap before the ch part.
    EXPECT_EQ(S(SelectLanguageText("a\tja:x\t\t\tch:中")), Encoded("中", 936));
  }
  // A null literal gives an empty text.
  EXPECT_TRUE(SelectLanguageText(nullptr).IsEmpty());
}

TEST(Language, NextCharFollowsTheEncoding) {
  ScopedLocale ja(932, "");
  const std::string text = Encoded("終a", 932) + "\x81";
  const char* p = text.data();
  const char* end = p + text.size();
  // A lead and a trail byte step together, and the code is lead << 8 | trail.
  CharStep step = NextChar(p, end);
  EXPECT_EQ(step.length, 2);
  EXPECT_EQ(step.code, (static_cast<unsigned char>(text[0]) << 8u) | static_cast<unsigned char>(text[1]));
  EXPECT_EQ(NextChar(p + 2, end).length, 1);
  EXPECT_EQ(NextChar(p + 3, end).length, 1);  // a lead byte at the very end stands alone
  EXPECT_EQ(NextChar(end, end).length, 0);
  const char nul[] = {'\0', 'a'};
  // A NUL byte ends the walk even though a byte follows it.
  EXPECT_EQ(NextChar(nul, nul + 2).length, 0);

  const char euc[] = {'\xA4', '\xA2', '\xA4', 'a'};
  // The encoding token chooses the lead-byte rule. The byte 0xA4 followed by 'a' stands alone
  // under euc but starts a pair under big5, and under sjis even 0xA4 0xA2 splits.
  EXPECT_EQ(NextChar(euc, euc + 4, SToken("euc")).length, 2);
  EXPECT_EQ(NextChar(euc + 2, euc + 4, SToken("euc")).length, 1);
  EXPECT_EQ(NextChar(euc + 2, euc + 4, SToken("big5")).length, 2);
  // Under big5, a lead byte at the end of the range stands alone.
  EXPECT_EQ(NextChar(euc, euc + 1, SToken("big5")).length, 1);
  EXPECT_EQ(NextChar(euc, euc + 4, SToken("sjis")).length, 1);
}

// Under Wine this compares the tables of the Linux build with the real
// IsDBCSLeadByteEx.
TEST(Language, LeadByteTablesMatchThePlatform) {
  // Checks all 256 byte values in each of the four double-byte code pages.
  for (int cp : {932, 936, 949, 950}) {
    for (int b = 0; b < 256; ++b) {
      EXPECT_EQ(platform::IsTableLeadByte(cp, static_cast<unsigned char>(b)),
                platform::IsLeadByte(cp, static_cast<unsigned char>(b)))
          << "code page " << cp << " byte " << b;
    }
  }
}

// Without an override the code page and the language follow the locale the
// user set (LC_ALL, LC_CTYPE or LANG; Wine reads the same variables): a
// Japanese locale selects the Japanese part in code page 932, any other the
// English part.
TEST(Language, TheUsersLocaleChoosesTheCodePage) {
  std::string locale;
  // Takes the first of these variables that is set and not empty, in that order of precedence.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
#ifndef _WIN32
  // An explicit code page override makes the environment irrelevant, so the check would say
  // nothing.
  if (const char* forced = std::getenv("RUVANE_CODEPAGE"); forced && *forced) GTEST_SKIP() << "RUVANE_CODEPAGE is set";
#endif
  // rfind at position 0 tests whether the locale starts with "ja".
  const bool japanese = locale.rfind("ja", 0) == 0;
  EXPECT_EQ(platform::AnsiCodePage() == 932, japanese) << locale << ": " << platform::AnsiCodePage();
  // A Japanese locale gives the Japanese part as code page 932 bytes; any other gives the English
  // part.
  EXPECT_EQ(S(SelectLanguageText("Exit\tja:終了")), japanese ? "\x8F\x49\x97\xB9" : "Exit") << locale;
}

TEST(Language, ConvertsToUtf16) {
  ScopedLocale ja(932, "");
  SString wide = ToUtf16(SString(std::string_view(Encoded("終a", 932))));
  // Each UTF-16 unit is two bytes, low byte first, so 'a' becomes 'a' followed by a zero byte.
  EXPECT_EQ(S(wide), std::string("\x42\x7D" "a\0", 4));
  // A lone lead byte does not convert, so the whole result is empty.
  EXPECT_TRUE(ToUtf16(SString("\x81")).IsEmpty());
  EXPECT_EQ(ToUtf8(SString(std::string_view(Encoded("終", 932)))), "終");
  // A character that does not convert is replaced, and the rest stays.
  EXPECT_EQ(ToUtf8(SString(std::string_view("a\x81\x20" + Encoded("終", 932) + "\x82"))), "a\uFFFD終\uFFFD");
}

}  // namespace
}  // namespace slib
