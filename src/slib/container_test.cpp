/*
 * Tests the wrapping array, the map, the line list's parsing and joining, and its message-box
 * display. Expected values follow the wrap-around index rules, the 65535-element limit, and the
 * line-break rules. Message boxes are captured rather than shown, so that Show can be checked.
 */
#include <gtest/gtest.h>

#include "slib/array.h"
#include "slib/map.h"
#include "slib/message.h"
#include "slib/platform.h"
#include "slib/text.h"
#include "support/test_support.h"

namespace slib {
namespace {

std::string S(const SString& s) { return std::string(s.View()); }

// One single-letter element for each byte of the text.
SArray<SString> Letters(const char* letters) {
  SArray<SString> a;
  for (const char* p = letters; *p; ++p) a.Append(SString(std::string_view(p, 1)));
  return a;
}

std::string Joined(const SArray<SString>& a) {
  std::string out;
  for (const SString& s : a) out += S(s);
  return out;
}

// Writes to an empty array are dropped, and reads from one return the spare empty element.
TEST(SArray, IndicesWrapAndEmptyArraysAnswerWithASpare) {
  SArray<SString> a = Letters("abc");
  EXPECT_EQ(S(a[-1]), "c");
  EXPECT_EQ(S(a[3]), "a");
  a.Set(-1, SString("z"));
  EXPECT_EQ(Joined(a), "abz");
  SArray<SString> empty;
  EXPECT_TRUE(empty[5].IsEmpty());
  empty.Set(0, SString("x"));
  EXPECT_EQ(empty.Count(), 0);
}

// 65536 is one over the limit, so the array is emptied. A full array of 65535 then refuses a
// further element.
TEST(SArray, ResizeLimits) {
  SArray<SString> a = Letters("abc");
  EXPECT_EQ(a.Resize(65536), SError::Of("array_size"));
  EXPECT_EQ(a.Count(), 0);
  a = Letters("abc");
  EXPECT_EQ(a.Resize(-1), SError::Of("array_size"));
  EXPECT_EQ(a.Count(), 0);
  // A default SError converts to false, which is how success is checked.
  EXPECT_FALSE(a.Resize(65535));
  EXPECT_EQ(a.Count(), 65535);
  EXPECT_TRUE(a[65534].IsEmpty());
  // A full array refuses a further element instead of dropping everything.
  EXPECT_EQ(a.Append(SString("x")), SError::Of("array_size"));
  EXPECT_EQ(a.Count(), 65535);
  a = Letters("abc");
  a.Resize(2);
  EXPECT_EQ(Joined(a), "ab");
}

TEST(SArray, InsertFindSortRotate) {
  SArray<SString> a = Letters("abc");
  // Index -1 names the last element, so x goes in before c.
  a.Insert(-1, SString("x"));
  EXPECT_EQ(Joined(a), "abxc");
  a.Insert(4, SString("y"));  // 4 wraps to 0
  EXPECT_EQ(Joined(a), "yabxc");
  SArray<SString> e;
  e.Insert(7, SString("q"));
  EXPECT_EQ(Joined(e), "q");

  // Find only searches forward from the start. From index 1 it misses the y at 0, and start -1
  // wraps to the last index, 4.
  EXPECT_EQ(a.Find(SString("x")), 3);
  EXPECT_EQ(a.Find(SString("y"), 1), -1);
  EXPECT_EQ(a.Find(SString("c"), -1), 4);
  // The a is already present and is not added again, while the d is new and is appended.
  a.AppendUnique(SString("a"));
  a.AppendUnique(SString("d"));
  EXPECT_EQ(Joined(a), "yabxcd");

  SArray<SString> words;
  for (const char* w : {"b", "ab", "\xff", "a", "B"}) words.Append(SString(w));
  // The expected order puts B before a, and the 0xFF byte after every letter.
  words.Sort();
  std::string order;
  for (const SString& w : words) order += S(w) + ",";
  EXPECT_EQ(order, "B,a,ab,b,\xff,");

  SArray<SString> r = Letters("abcdef");
  // The range [1, 5) holds bcde. A shift of 1 brings c first, giving cdeb inside a and f.
  r.Rotate(1, 5, 1);
  EXPECT_EQ(Joined(r), "acdebf");
  // A last equal to the count is kept as is, and -1 wraps to a shift of 5, so the final f moves to
  // the front.
  r.Rotate(0, 6, -1);
  EXPECT_EQ(Joined(r), "facdeb");
  // A range of one element is left unchanged.
  r.Rotate(2, 3, 1);
  EXPECT_EQ(Joined(r), "facdeb");
}

TEST(SMap, FirstPairWinsAndRemovalWraps) {
  SMap<SString, SString> m;
  m.Add(SString("k"), SString("first"));
  // A repeated key is stored as a second pair, but FindValue returns the first one. FindIndex from
  // 1 finds the second.
  m.Add(SString("k"), SString("second"));
  m.Add(SString("j"), SString("third"));
  EXPECT_EQ(S(m.FindValue(SString("k"))), "first");
  EXPECT_TRUE(m.FindValue(SString("none")).IsEmpty());
  EXPECT_EQ(m.FindIndex(SString("k"), 1), 1);
  EXPECT_EQ(S(m.Value(-1)), "third");
  // With three pairs, -3 wraps to index 0, and the first two pairs are removed.
  m.Remove(-3, 2);
  EXPECT_EQ(m.Count(), 1);
  EXPECT_EQ(S(m.Key(0)), "j");
  // The count is cut to the one pair that exists, leaving the map empty.
  m.Remove(0, 9);
  EXPECT_TRUE(m.Value(0).IsEmpty());
  // At the limit an Add is refused and the pairs stay. A count over the limit empties the map.
  m.Resize(65535);
  EXPECT_EQ(m.Add(SString("k"), SString("v")), SError::Of("array_size"));
  EXPECT_EQ(m.Count(), 65535);
  EXPECT_EQ(m.Resize(70000), SError::Of("array_size"));
  EXPECT_EQ(m.Count(), 0);
}

// Parses the bytes into lines and expects the parse to succeed.
std::vector<std::string> Lines(const std::string& bytes) {
  SText t;
  EXPECT_FALSE(t.Parse(bytes.data(), bytes.data() + bytes.size()));
  std::vector<std::string> out;
  for (const SString& line : t) out.push_back(S(line));
  return out;
}

TEST(SText, ParsesLinesByTheBreakRules) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("a\r\nb"), (V{"a", "b"}));
  EXPECT_EQ(Lines("a\r\n"), (V{"a"}));
  // CR LF is a single break, but LF CR is two, leaving an empty line between them.
  EXPECT_EQ(Lines("a\n\rb"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines("\r\n"), (V{""}));
  EXPECT_EQ(Lines("a\n\nb"), (V{"a", "", "b"}));
  // A NUL and a form feed also break lines, and CR followed by NUL counts as one break.
  EXPECT_EQ(Lines(std::string("a\r\0b\fc\rd", 8)), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines(std::string("a\0\0b", 4)), (V{"a", "", "b"}));
}

TEST(SText, ParseKeepsLinesOnEmptyAndBadRanges) {
  SText t;
  const char text[] = "x\ny";
  t.Parse(text, text + 3);
  // Parsing an empty range succeeds but keeps the old lines. A reversed or null range fails with
  // "domain" and also keeps them.
  EXPECT_FALSE(t.Parse(text, text));
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Parse(text + 2, text), SError::Of("domain"));
  EXPECT_EQ(t.Parse(nullptr, text), SError::Of("domain"));
  EXPECT_EQ(t.Count(), 2);
}

TEST(SText, JoinsWithCrLf) {
  SText t;
  t.Append(SString("ab"));
  t.Append(SString("c"));
  // Each line is followed by CR LF: 2 + 2 + 1 + 2 = 7 bytes.
  EXPECT_EQ(t.TotalLength(), 7);
  char buffer[7];
  // A buffer one byte short returns an error whose value is 1.
  EXPECT_EQ(t.Join(buffer, 6), SError(1));
  EXPECT_FALSE(t.Join(buffer, 7));
  EXPECT_EQ(std::string(buffer, 7), "ab\r\nc\r\n");

  char list[6];
  // Lines are separated by NUL and ended by an extra NUL, so ab and c need 6 bytes. With 5 bytes
  // the copy fails, and the last byte is still NUL.
  EXPECT_TRUE(t.CopyNulSeparated(list, list + 6));
  EXPECT_EQ(std::string(list, 6), std::string("ab\0c\0\0", 6));
  EXPECT_FALSE(t.CopyNulSeparated(list, list + 5));
  EXPECT_EQ(list[4], '\0');
}

TEST(SText, ShowsSeventeenLinesThenEllipsis) {
  SText t;
  for (int i = 0; i < 20; ++i) t.Append(SString(std::to_string(i % 10).c_str()));
  // After 17 lines, "..." is appended to the seventeenth line and the rest are left out.
  EXPECT_EQ(S(t.ShownText()), "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n1\n2\n3\n4\n5\n6...");
  SText gap;
  gap.Append(SString("a\tb"));
  gap.Append(SString("\x01"));
  gap.Append(SString("c"));
  // The TAB is dropped from the first line, and nothing from the control-byte line or after it
  // appears.
  EXPECT_EQ(S(gap.ShownText()), "ab");

  ruvane::testing::MessageBoxCapture boxes;
  SetApplicationTitle(SString("Ti\ttle"));
  EXPECT_FALSE(gap.Show());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  // The caption drops the TAB in the application title, and the box is system-modal.
  EXPECT_EQ(boxes.Boxes()[0].caption, "Title");
  EXPECT_EQ(boxes.Boxes()[0].style, platform::kMbSystemModal);
  // An answer of 0 from the captured box makes Show fail with "io".
  boxes.SetAnswer(0);
  EXPECT_EQ(gap.Show(), SError::Of("io"));
}

}  // namespace
}  // namespace slib
