/*
 * Checks the template bytes word by word: the fixed header fields, the clamping of each side and
 * the conversion of the title through the current code page.
 */
#include "widgets/dialog_template.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;

// Reads the little-endian 16-bit word at a byte offset.
unsigned Word(const std::vector<uint8_t>& bytes, size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

TEST(DialogTemplate, HeaderHasNoItemsNoMenuAndTheDefaultClass) {
  ScopedLocale en(1252, "ENU");
  std::vector<uint8_t> bytes = BuildDialogTemplate("Jump", 100, 36);
  // 18 header bytes, 4 for the menu and class words, and 10 for the four characters of "Jump" plus
  // the terminating zero, two bytes each.
  ASSERT_EQ(bytes.size(), 18u + 4u + 10u);
  EXPECT_EQ(Word(bytes, 0) | (Word(bytes, 2) << 16), 0x90C80880u);
  EXPECT_EQ(Word(bytes, 4) | Word(bytes, 6) | Word(bytes, 8), 0u);  // extended style, item count
  EXPECT_EQ(Word(bytes, 10), 0u);                                    // x
  EXPECT_EQ(Word(bytes, 12), 0u);                                    // y
  EXPECT_EQ(Word(bytes, 14), 100u);
  EXPECT_EQ(Word(bytes, 16), 36u);
  EXPECT_EQ(Word(bytes, 18), 0u);  // menu
  EXPECT_EQ(Word(bytes, 20), 0u);  // class
  EXPECT_EQ(Word(bytes, 22), unsigned{'J'});
  EXPECT_EQ(Word(bytes, 28), unsigned{'p'});
  EXPECT_EQ(Word(bytes, 30), 0u);  // the title's end
}

TEST(DialogTemplate, SidesAreClampedTo32Through256) {
  struct Case {
    int units, expected;
  };
  for (Case c : {Case{0, 32}, Case{31, 32}, Case{32, 32}, Case{256, 256}, Case{257, 256}, Case{-7, 32}}) {
    // An empty title leaves only the terminator after the class word, so both sides can be read at
    // 14 and 16.
    std::vector<uint8_t> bytes = BuildDialogTemplate("", c.units, c.units);
    EXPECT_EQ(Word(bytes, 14), unsigned(c.expected)) << c.units;
    EXPECT_EQ(Word(bytes, 16), unsigned(c.expected)) << c.units;
  }
}

TEST(DialogTemplate, TitleIsUtf16OfTheCodePage) {
  ScopedLocale ja(932, "");
  std::vector<uint8_t> bytes = BuildDialogTemplate(SString("\x88\xda\x93\xae"), 100, 36);  // 移動 in code page 932
  // 22 bytes up to the class word, then two UTF-16 characters and the terminator, 2 bytes each.
  ASSERT_EQ(bytes.size(), 22u + 6u);
  EXPECT_EQ(Word(bytes, 22), 0x79FBu);
  EXPECT_EQ(Word(bytes, 24), 0x52D5u);
  EXPECT_EQ(Word(bytes, 26), 0u);
}

}  // namespace
}  // namespace slib
