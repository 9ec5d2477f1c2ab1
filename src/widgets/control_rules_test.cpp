/*
 * Checks the control value rules without any window: selection indices wrap around the item count,
 * up-down reports read as signed 16-bit numbers and are clamped between bounds given in either
 * order, and list texts split on blanks into items.
 */
#include "widgets/control_rules.h"

#include <gtest/gtest.h>

namespace slib {
namespace {

TEST(ControlRules, SelectionsWrapAroundTheItemCount) {
  struct Case {
    int index, count, expected;
  };
  // -8 of seven lands on 6 just as -1 does; lists of 0 or 1 items always give 0.
  const Case cases[] = {{9, 7, 2}, {-1, 7, 6}, {-8, 7, 6}, {7, 7, 0}, {3, 7, 3},
                        {5, 1, 0}, {-3, 1, 0}, {4, 0, 0},  {-1, 0, 0}, {2, 3, 2}};
  for (const Case& c : cases) EXPECT_EQ(ReduceIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
}

TEST(ControlRules, SpinPositionsAreSigned16BitNumbers) {
  EXPECT_EQ(SpinPosition(0xFFFB), -5);
  EXPECT_EQ(SpinPosition(0x10000 | 3999), 3999);  // the error flag in the high word is ignored
  EXPECT_EQ(SpinPosition(0x8000), -32768);
  EXPECT_EQ(ClampSpinPosition(-5, 0, 1000), 0);
  // The bounds come reversed here (3999, 1), so 4000 is held at the larger one.
  EXPECT_EQ(ClampSpinPosition(4000, 3999, 1), 3999);
  EXPECT_EQ(ClampSpinPosition(-5, -1000, 1000), -5);
}

TEST(ControlRules, WordListsSkipEmptyWords) {
  SArray<SString> words = SplitWordList("  Top-1-line   Left-2-lines Title-bar ");
  ASSERT_EQ(words.Count(), 3);
  EXPECT_EQ(words[0], SString("Top-1-line"));
  EXPECT_EQ(words[2], SString("Title-bar"));
  // A text of blanks alone yields no items at all.
  EXPECT_TRUE(SplitWordList("   ").IsEmpty());
}

}  // namespace
}  // namespace slib
