/*
 * Tests UMemoStore's memo lines and memo files: tolerant reading, stopping at a malformed line,
 * the change flag from SetMemo, written lines that read back, and saving and loading with a
 * missing file, a failed save and a broken file. Lines builds an SText from plain strings, and
 * Dump renders the store's pairs in insertion order so that whole stores can be compared.
 */
#include "view/memo_store.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace slib {
namespace {

// Each string becomes one line; the result of Append is not checked.
SText Lines(std::vector<std::string> lines) {
  SText text;
  for (const std::string& l : lines) text.Append(SString(std::string_view(l)));
  return text;
}

// Decompose gives unpadded numbers, so 2007/05/01 reads "2007-5-1" and a year of -5 reads
// "-5-1-1".
std::vector<std::string> Dump(const UMemoStore& store) {
  std::vector<std::string> out;
  const auto& pairs = store.GetPairs();
  for (int i = 0; i < pairs.Count(); ++i) {
    int y, m, d;
    pairs.Key(i).Decompose(y, m, d);
    out.push_back(std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d) + " " +
                  std::string(pairs.Value(i).View()));
  }
  return out;
}

TEST(UMemoStore, ReadsTolerantly) {
  UMemoStore store;
  EXPECT_FALSE(store.ReadLines(Lines({
      ";Ruvane Calendar Memo 2024/01/02 03:04:05",
      "",
      "   ; an indented comment",
      "2007/5/1=slash",
      "2007.05.02=dots",
      "\t2007/05/03=tab before",
      "2007/05/04=",
      "2007/05/05#hash kept",
      "-5/1/1=negative year",
      "2007/6=two numbers",
      "2007/5=3 apples",  // the date's numbers run on past the key
      "2007#4/5 #x",
  })));
  using V = std::vector<std::string>;
  // Blank lines, comments and the empty "2007/05/04=" are skipped. After "=" the text starts past
  // it, while "#" stays in the text. "2007/6" has day 0, which comes out as May 31. In "2007#4/5
  // #x" the key stops at "#", and 4 and 5 are read from the text.
  EXPECT_EQ(Dump(store), (V{"2007-5-1 slash", "2007-5-2 dots", "2007-5-3 tab before", "2007-5-5 #hash kept",
                            "-5-1-1 negative year", "2007-5-31 two numbers", "2007-5-3 3 apples",
                            "2007-4-5 #4/5 #x"}));
}

TEST(UMemoStore, MalformedLineStopsAndKeepsEarlierPairs) {
  // None of these keys ends at "=" or "#": the first has no separator, and in the other two a
  // non-printable byte (0x93, 0x01) ends the key first.
  for (const char* bad : {"2007/05/02 no separator", "\x93\xfa 2007/05/02=double-byte first", "2007/05\x01/02=x"}) {
    UMemoStore store;
    SError e = store.ReadLines(Lines({"2007/05/01=kept", bad, "2007/05/03=never read"}));
    EXPECT_TRUE(e) << bad;
    // The pair before the bad line stays, and the line after it is never read.
    ASSERT_EQ(store.GetPairs().Count(), 1) << bad;
    EXPECT_EQ(store.FindMemo(SDate(2007, 5, 1)).View(), "kept");
  }
}

TEST(UMemoStore, SetMemoReportsChanges) {
  UMemoStore store;
  SDate day(2024, 2, 29);
  // An empty text for a date without a pair is no change.
  EXPECT_FALSE(store.SetMemo(day, SString()));
  EXPECT_TRUE(store.SetMemo(day, SString("a")));
  EXPECT_TRUE(store.SetMemo(day, SString("a")));  // unchanged text still counts
  EXPECT_TRUE(store.SetMemo(SDate(2024, 3, 1), SString("b")));
  EXPECT_TRUE(store.SetMemo(day, SString("c")));
  EXPECT_EQ(Dump(store), (std::vector<std::string>{"2024-2-29 c", "2024-3-1 b"}));

  // Two pairs of one date from a hand-edited file: the first shows, clearing removes both.
  store.ReadLines(Lines({"2024/01/01=first", "2024/02/02=other", "2024/01/01=second"}));
  EXPECT_EQ(store.FindMemo(SDate(2024, 1, 1)).View(), "first");
  EXPECT_TRUE(store.SetMemo(SDate(2024, 1, 1), SString()));
  EXPECT_EQ(Dump(store), (std::vector<std::string>{"2024-2-2 other"}));
}

TEST(UMemoStore, WrittenLinesReadBackInOrder) {
  UMemoStore store;
  store.SetMemo(SDate(2009, 2, 3), SString("b=c # d"));
  // Bytes that would break the line are spaces from the start.
  store.SetMemo(SDate(2009, 2, 4), SString(std::string_view("line one\r\nline two\f\0!", 21)));
  EXPECT_EQ(store.FindMemo(SDate(2009, 2, 4)).View(), "line one  line two  !");
  store.SetMemo(SDate(7, 1, 9), SString("early"));
  store.SetMemo(SDate(2001, 12, 31), SString("end"));
  SText lines;
  ASSERT_FALSE(store.WriteLines(SString(";comment"), lines));
  // The comment line, then the four pairs in insertion order, not date order.
  ASSERT_EQ(lines.Count(), 5);
  EXPECT_EQ(lines[0].View(), ";comment");
  EXPECT_EQ(lines[1].View(), "2009/02/03=b=c # d");
  // KeyOf pads the year to four digits.
  EXPECT_EQ(lines[3].View(), "0007/01/09=early");
  UMemoStore back;
  ASSERT_FALSE(back.ReadLines(lines));
  EXPECT_EQ(Dump(back), Dump(store));

  // A memo too long for a line of its own is an error, not a lost memo.
  store.SetMemo(SDate(2024, 1, 1), SString(std::string(SString::kMaxLength, 'x')));
  EXPECT_TRUE(store.WriteLines(SString(";comment"), lines));
}

TEST(UMemoStore, FileRoundTripAndMissingFile) {
  ScratchFolder folder;
  UMemoStore store;
  EXPECT_FALSE(store.Load(folder.Path("absent.txt")));
  EXPECT_EQ(store.GetPairs().Count(), 0);

  store.SetMemo(SDate(2024, 5, 6), SString("dentist"));
  store.SetMemo(SDate(1999, 12, 31), SString("party"));
  const SString path = folder.Path("memo.txt");
  ASSERT_FALSE(store.Save(path, SString(";Ruvane Calendar Memo 2024/05/06 07:08:09")));
  // Each saved line ends in CR LF.
  EXPECT_EQ(folder.Read("memo.txt"),
            ";Ruvane Calendar Memo 2024/05/06 07:08:09\r\n2024/05/06=dentist\r\n1999/12/31=party\r\n");
  UMemoStore back;
  ASSERT_FALSE(back.Load(path));
  EXPECT_EQ(Dump(back), Dump(store));
}

TEST(UMemoStore, AFailedSaveLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string old = ";old\r\n2024/01/01=keep me\r\n";
  folder.Write("memo.txt", old);
  // The temporary file beside it cannot be made: a folder holds its name.
  std::filesystem::create_directory(std::string(folder.Path("memo.txt~").View()));
  UMemoStore store;
  store.SetMemo(SDate(2024, 2, 2), SString("new"));
  EXPECT_TRUE(store.Save(folder.Path("memo.txt"), SString(";new")));
  EXPECT_EQ(folder.Read("memo.txt"), old);
}

TEST(UMemoStore, MalformedFileKeepsEarlierPairs) {
  ScratchFolder folder;
  folder.Write("memo.txt", "2024/01/01=one\r\nbroken line\r\n2024/01/03=three\r\n");
  UMemoStore store;
  // Load passes on ReadLines' error and keeps the pair read before the broken line.
  EXPECT_TRUE(store.Load(folder.Path("memo.txt")));
  EXPECT_EQ(Dump(store), (std::vector<std::string>{"2024-1-1 one"}));
}

}  // namespace
}  // namespace slib
