/*
 * Tests the splitting rules of SCommandLine on short texts: blanks, quoted arguments with and
 * without a closing quote, control bytes ending the list, and indices that wrap around.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slib/command_line.h"
#include "support/scratch_folder.h"

namespace slib {
namespace {

// Copies every argument out in order, so that a whole split can be compared in one check.
std::vector<std::string> Split(const char* text) {
  SCommandLine line{SString(std::string_view(text))};
  std::vector<std::string> out;
  for (int i = 0; i < line.Count(); ++i) out.push_back(S(line.Argument(i)));
  return out;
}

using Args = std::vector<std::string>;

TEST(SCommandLine, SplitsArguments) {
  EXPECT_EQ(Split(""), Args{});
  EXPECT_EQ(Split("   "), Args{});
  EXPECT_EQ(Split("/j"), Args{"/j"});
  EXPECT_EQ(Split("  a\tb   c "), (Args{"a", "b", "c"}));
  EXPECT_EQ(Split("\"a b\""), Args{"a b"});
  EXPECT_EQ(Split("\"C:\\Program Files\\x.txt\" /j"), (Args{"C:\\Program Files\\x.txt", "/j"}));
  // A quote followed by a visible byte does not end the argument.
  EXPECT_EQ(Split("\"a\"b c\" d"), (Args{"a\"b c", "d"}));
  // An unclosed quote takes the rest of the text.
  EXPECT_EQ(Split("\"open to the end"), Args{"open to the end"});
  // An empty quoted argument still counts as an argument.
  EXPECT_EQ(Split("\"\" x"), (Args{"", "x"}));
  EXPECT_EQ(Split("a\"b"), Args{"a\"b"});
  // A control byte other than TAB ends the list.
  EXPECT_EQ(Split("a\x01 b"), Args{"a"});
  // The newline inside the quotes ends both the argument and the list, so c is never read.
  EXPECT_EQ(Split("\"a\nb\" c"), Args{"a"});
  EXPECT_EQ(Split("a\x7f b"), Args{"a"});
}

TEST(SCommandLine, ArgumentsWrapAround) {
  SCommandLine line("one two three");
  EXPECT_EQ(S(line.Argument(-1)), "three");
  // Index 3 of three arguments wraps to the first.
  EXPECT_EQ(S(line.Argument(3)), "one");
  SCommandLine none("");
  EXPECT_EQ(none.Count(), 0);
  EXPECT_TRUE(none.Argument(0).IsEmpty());
}

}  // namespace
}  // namespace slib
