#include "slib/number.h"

#include <gtest/gtest.h>

#include <string>

namespace slib {
namespace {

TEST(FormatNumber, WidthFlagsAndSigns) {
  struct Case {
    int32_t value;
    int width;
    const char* flags;
    const char* expected;
  } cases[] = {
      {7, 2, "", "07"},        {2007, 2, "", "07"},     {-5, 2, "", "-05"},    {0, 0, "", "0"},
      {1234567, 0, ",", "1,234,567"}, {31, 0, "X>", "1FX"}, {31, 0, "x^", "0x1f"}, {5, 0, "+", "+5"},
      {0, 0, "-", "0"},        {5, 0, "-", "+5"},       {5, -3, "", " 005"},   {42, 4, "_", "  42"},
      {-2147483647 - 1, 0, "", "-2147483648"},          {10, 0, "hX", "a"},    {5, 0, "b\x01X", "101"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.width, c.flags).View(), c.expected) << c.value << " " << c.flags;
  EXPECT_EQ(FormatNumber(uint8_t{255}, 2, "H").View(), "FF");
  EXPECT_EQ(FormatNumber(uint8_t{255}, 2, "h").View(), "ff");
  EXPECT_EQ(FormatNumber(uint32_t{4000000000u}).View(), "4000000000");
}

TEST(ReadNumberList, FillsSlotsAndCountsEveryNumber) {
  struct Case {
    const char* text;
    int count;
    int32_t a, b, c;
  } cases[] = {
      {"2007/09/03", 3, 2007, 9, 3}, {"", 0, 0, 0, 0},        {"0x1F", 1, 31, 0, 0},
      {"10 20 30 40", 4, 10, 20, 30}, {"a -7", 1, -7, 0, 0},  {"(32,24)", 2, 32, 24, 0},
      {"1-2", 1, -12, 0, 0},         {"0x0B", 1, 0, 0, 0},     {"4294967297", 1, 1, 0, 0},
      {"5\x01 6", 1, 5, 0, 0},       {"- 3 -", 1, 3, 0, 0},   {"0b101 0o17", 2, 5, 15, 0},
  };
  for (const Case& c : cases) {
    int32_t slots[3] = {99, 99, 99};
    EXPECT_EQ(ReadNumberList(c.text, slots, 3), c.count) << c.text;
    EXPECT_EQ(slots[0], c.a) << c.text;
    EXPECT_EQ(slots[1], c.b) << c.text;
    EXPECT_EQ(slots[2], c.c) << c.text;
  }
  EXPECT_EQ(ReadNumberList("1 2", nullptr, 3), 0);
}

TEST(ReadNumberList, AnyBytesAreSafe) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i ^ 0x35));
  for (size_t start = 0; start < bytes.size(); start += 7) {
    int32_t slots[4];
    ReadNumberList(SStringUnion(bytes.data() + start, bytes.data() + bytes.size()), slots, 4);
  }
}

}  // namespace
}  // namespace slib
