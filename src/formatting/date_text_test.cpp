/*
 * Checks that DateToText cuts a five-digit year to its last four digits and pads a three-digit
 * year with zeros, and that DateFromText reads written dates back.
 */
#include "formatting/date_text.h"

#include <gtest/gtest.h>

#include <string>

namespace slib {
namespace {

std::string S(const SString& s) { return std::string(s.View()); }

TEST(DateText, WritesFixedWidthsAndReadsBack) {
  EXPECT_EQ(S(DateToText(SDate(12345, 3, 12))), "2345/03/12");
  EXPECT_EQ(S(DateToText(SDate(987, 7, 5))), "0987/07/05");
  EXPECT_EQ(S(DateToText(SDate(2010, 4, 1))), "2010/04/01");
  EXPECT_EQ(DateFromText("2007/9/3"), SDate(2007, 9, 3));
  EXPECT_EQ(DateFromText(DateToText(SDate(1, 1, 1))), SDate(1, 1, 1));
  // A text without numbers reads as the null date.
  EXPECT_TRUE(DateFromText("").IsNull());
}

}  // namespace
}  // namespace slib
