/*
 * Table-driven tests of number formatting and reading: each case holds an input and the expected
 * text, slots or value, and every failure prints its input. Besides ordinary use they pin down
 * flag precedence, the end of the flag run, width cutting and padding, base switching, wrapping,
 * saturation and the result on arbitrary bytes.
 */
#include "slib/number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace slib {
namespace {

// Converts to std::string so EXPECT_EQ can compare against string literals and print both sides.
std::string S(const SString& s) { return std::string(s.View()); }

TEST(FormatNumber, WidthsFlagsAndSigns) {
  struct Case {
    int32_t value;
    int width;
    const char* flags;
    const char* expected;
  };
  // {2007, 2} shows cutting to the last digits, {-5, 2} that the sign stays outside the width, and
  // {INT_MIN} the magnitude of the most negative value.
  const Case cases[] = {
      {7, 2, "", "07"},          {2007, 2, "", "07"},        {-5, 2, "", "-05"},
      {0, 0, "", "0"},           {1234567, 0, ",", "1,234,567"}, {1234, 6, ",", "001,234"},
      {123, 0, ",", "123"},      {31, 0, "X>", "1FX"},       {31, 0, "x^", "0x1f"},
      {31, 0, "x<", "0x1f"},     {31, 0, "O~", "37O"},       {5, 0, "b", "101"},
      {5, 0, "+", "+5"},         {0, 0, "+", "+0"},          {0, 0, "-", "0"},
      {5, 0, "-", "+5"},         {-5, 0, "!", "5"},          {-5, 0, "?", "-5"},
      {42, 5, "*", "***42"},     {42, 5, "_", "   42"},      {5, -3, "", " 005"},
      {INT_MIN, 0, "", "-2147483648"},
      // Of two conflicting flags the one nearer the start wins; the flags end
      // at the first byte outside printable ASCII; unknown ones are ignored.
      {255, 0, "hX", "ff"},      {5, 0, "!+", "5"},          {255, 0, "\tH", "255"},
      {255, 0, "zH", "FF"},      {42, 4, "_", "  42"},       {10, 0, "hX", "a"},
      {5, 0, "b\x01X", "101"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S(FormatNumber(c.value, c.width, c.flags)), c.expected) << c.value << " " << c.width << " " << c.flags;
}

TEST(FormatNumber, UnsignedAndByteValuesArePositive) {
  EXPECT_EQ(S(FormatNumber(uint8_t{255}, 2, "H")), "FF");
  EXPECT_EQ(S(FormatNumber(uint8_t{255}, 2, "h")), "ff");
  EXPECT_EQ(S(FormatNumber(uint8_t{10}, 2, "H")), "0A");
  EXPECT_EQ(S(FormatNumber(uint32_t{4294967295u})), "4294967295");
  EXPECT_EQ(S(FormatNumber(uint32_t{0}, 0, "-")), "+0");
}

TEST(FormatNumber, AWidthBeyondTheStringLimitGivesTheEmptyText) {
  // A width of exactly kMaxLength still fits; one more, or INT_MIN whose absolute value is far
  // larger, gives the empty text.
  EXPECT_EQ(FormatNumber(1, SString::kMaxLength).Length(), SString::kMaxLength);
  EXPECT_TRUE(FormatNumber(1, SString::kMaxLength + 1).IsEmpty());
  EXPECT_TRUE(FormatNumber(1, INT_MIN).IsEmpty());
}

TEST(ReadNumberList, FillsTheSlotsAndCountsEveryNumber) {
  struct Case {
    const char* text;
    std::vector<int32_t> slots;
    int count;
  };
  // "0b101 0o17 0d9 0h1f" has four numbers for three slots, so the count exceeds the slots while
  // only three values are kept.
  const Case cases[] = {
      {"2007/09/03", {2007, 9, 3}, 3},
      {"", {0, 0, 0}, 0},
      {"(32,24)", {32, 24, 0}, 2},
      {"32 24", {32, 24, 0}, 2},
      {"0x1F", {31, 0, 0}, 1},
      {"0b101 0o17 0d9 0h1f", {5, 15, 9}, 4},
      {"10 20 30 40", {10, 20, 30}, 4},
      {"a -7", {-7, 0, 0}, 1},
      {"- 7", {7, 0, 0}, 1},
      {"1-2", {-12, 0, 0}, 1},  // a '-' inside a number turns it negative
      {"0x0B", {0, 0, 0}, 1},   // after a leading zero B is a base letter, not a digit
      {"12 34\t56", {12, 34, 0}, 2},  // reading stops at a control byte
      {"4294967296 1", {0, 1, 0}, 2},  // the value wraps
      {"4294967297", {1, 0, 0}, 1},
      {"5\x01 6", {5, 0, 0}, 1},
      {"- 3 -", {3, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    // Every case starts from slots of 99, so a slot left neither written nor zeroed shows up as
    // 99.
    std::vector<int32_t> slots(3, 99);
    EXPECT_EQ(ReadNumberList(c.text, slots.data(), 3), c.count) << c.text;
    EXPECT_EQ(slots, c.slots) << c.text;
  }
  int32_t slot = 99;
  // A slot count of 0 must neither count nor write, so the slot keeps its 99; a null array also
  // gives 0.
  EXPECT_EQ(ReadNumberList("5", &slot, 0), 0);
  EXPECT_EQ(slot, 99);
  EXPECT_EQ(ReadNumberList("1 2", nullptr, 3), 0);
}

TEST(ReadInteger, SkipsNonDigitsStopsAtAPointAndSaturates) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // "99999999999" checks saturation, "0-5" that leading zeros do not fix the sign, and ".5" that a
  // point before any digit stops at 0.
  const Case cases[] = {{"-12", -12},     {"1,234", 1234}, {"12.9", 12}, {"99999999999", 2147483647},
                        {"5-", 5},        {"+-7", 7},      {"0-5", -5},  {"abc", 0},
                        {"-2147483647", -2147483647},      {".5", 0},    {"2147483647", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(ReadInteger(c.text), c.expected) << c.text;
}

TEST(ReadNumberList, AnyBytesFillEverySlot) {
  std::string bytes;
  // XOR with a constant maps 0..255 onto itself, so the text holds every byte value exactly once,
  // in a shuffled order.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i ^ 0x35));
  // Starting every 7 bytes gives many different mixes of control, digit and other bytes at the
  // front.
  for (size_t start = 0; start < bytes.size(); start += 7) {
    int32_t slots[4] = {-7, -7, -7, -7};
    const int count = ReadNumberList(SStringUnion(bytes.data() + start, bytes.data() + bytes.size()), slots, 4);
    EXPECT_GE(count, 0);
    // Whatever the bytes, slots past the count must be zero and slots below it must have been
    // written.
    for (int i = count; i < 4; ++i) EXPECT_EQ(slots[i], 0) << start << " slot " << i;
    for (int i = 0; i < std::min(count, 4); ++i) EXPECT_NE(slots[i], -7) << start << " slot " << i;
  }
}

}  // namespace
}  // namespace slib
