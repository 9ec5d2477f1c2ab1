/*
 * Tests how SHolidayScript::Load handles files it cannot read and files of every sort of content.
 * Each case starts from a script and a message list that Prefill has already filled. The checks
 * therefore show that Load empties both, whether it ends with a file error, a line error or
 * success.
 */
#include <gtest/gtest.h>

#include <string>

#include "holidays/holiday_script.h"
#include "support/scratch_folder.h"

namespace slib {
namespace {

// A script that loaded before, so that a failed load shows it is emptied.
void Prefill(SHolidayScript& script, SArray<SString>& messages) {
  SString message;
  ASSERT_TRUE(script.CompileLine("p0 (4)", message));
  messages.Append("stale");
}

TEST(HolidayLoad, UnreadableFileEmptiesTheScriptAndGivesTheFileError) {
  ScratchFolder folder;
  // A missing file and a folder both fail to read. The error must be the file's own, not the
  // "script" error that a bad line gives.
  for (const SString& path : {folder.Path("missing.txt"), folder.Root()}) {
    SHolidayScript script;
    SArray<SString> messages;
    Prefill(script, messages);
    const SError e = script.Load(path, messages);
    EXPECT_TRUE(e) << S(path);
    EXPECT_NE(e, SError::Of("script"));
    EXPECT_TRUE(script.IsEmpty());
    EXPECT_TRUE(messages.IsEmpty());
  }
}

// Files as they come: each gives its line's message or loads, and a damaged
// file never takes the program down.
TEST(HolidayLoad, FilesOfAllSorts) {
  std::string binary("MZ\x90\0\x03\0\0\0", 8);
  for (int i = 0; i < 65536; ++i) binary += static_cast<char>((i * 7919) % 256);
  std::string shortLines;
  while (shortLines.size() < 10 * 1024 * 1024) shortLines += "m1 d1 (4)\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    size_t records;
    const char* message;  // null: loads
  };
  const Case cases[] = {
      {"empty", "", 0, nullptr},
      {"comments", "; only a comment\r\n\r\n  \t\r\n", 0, nullptr},
      {"rules", "#weekday 0 (3)\r\nm1 d1 (4) \"New Year\"\r\nw0 (3)", 3, nullptr},
      {"binary", binary, 0, "Line 1:Syntax error."},
      {"one huge line", std::string(10 * 1024 * 1024, 'd'), 0, "Line 1:This line of script is too long."},
      {"long third line", "m1 d1 (4)\n\n" + std::string(100000, ' ') + "\n", 0,
       "Line 3:This line of script is too long."},
      {"errors only", "d5-3\r\nz\r\n!\r\n", 0, "Line 1:Invalid value is determined."},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    folder.Write(c.name, c.bytes);
    SHolidayScript script;
    SArray<SString> messages;
    Prefill(script, messages);
    const SError e = script.Load(folder.Path(c.name), messages);
    if (c.message) {
      EXPECT_EQ(e, SError::Of("script")) << c.name;
      ASSERT_EQ(messages.Count(), 1) << c.name;
      EXPECT_EQ(S(messages[0]), c.message) << c.name;
    } else {
      EXPECT_FALSE(e) << c.name;
      EXPECT_TRUE(messages.IsEmpty()) << c.name;
    }
    // A failed load also drops the records of lines that compiled before the bad one, so every
    // failing case expects 0.
    EXPECT_EQ(script.Records().size(), c.records) << c.name;
  }
  // More lines than a text holds: the text's error, and no script.
  folder.Write("many lines", shortLines);
  SHolidayScript script;
  SArray<SString> messages;
  Prefill(script, messages);
  EXPECT_TRUE(script.Load(folder.Path("many lines"), messages));
  EXPECT_TRUE(script.IsEmpty());
  EXPECT_TRUE(messages.IsEmpty());
}

}  // namespace
}  // namespace slib
