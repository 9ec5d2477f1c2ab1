/*
 * Checks the plain functions behind SFileDialog without running a dialog: the filter and name
 * buffers handed to the platform, the flags taken from the options, the filter index range check,
 * the reading of the platform's answer into paths and the choice of warning. The help candidate
 * list from shell.h is checked here too. Tests whose results depend on the language set one first
 * with ScopedLocale, since the default filter name and the warning text come from it.
 */
#include "widgets/file_dialog.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "widgets/shell.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;

TEST(FileDialog, FilterBufferAddsAllFilesUnlessAPatternIsStarDotStar) {
  ScopedLocale en(1252, "ENU");
  SMap<SString, SString> filters;
  filters.Add("Bitmap Image(*.bmp)", "*.bmp");
  std::string buffer = FileDialogFilterBuffer(filters);
  ASSERT_EQ(buffer.size(), 1024u);
  // The 46 bytes are 20 for the name with its NUL, 6 for "*.bmp", 15 and 4 for the added All Files
  // pair, and 1 for the closing empty string.
  const std::string expected("Bitmap Image(*.bmp)\0*.bmp\0All Files(*.*)\0*.*\0\0", 46);
  EXPECT_EQ(buffer.substr(0, expected.size()), expected);
  // The rest of the fixed-size buffer must be zero-filled.
  EXPECT_EQ(buffer.find_first_not_of('\0', expected.size()), std::string::npos);

  // Once any pattern is "*.*", the All Files pair is no longer added.
  filters.Add("Everything", "*.*");
  buffer = FileDialogFilterBuffer(filters);
  EXPECT_EQ(buffer.find("All Files"), std::string::npos);
}

TEST(FileDialog, FilterPairsThatDoNotFitAreLeftOut) {
  SMap<SString, SString> filters;
  // The first pair takes 1015 + 1 + 4 = 1020 bytes, so "B\0*.b\0" would need 6 more than the
  // 1024-byte buffer holds; the buffer must still end with a NUL.
  filters.Add(SString(std::string(1015, 'a')), "*.a");
  filters.Add("B", "*.b");
  std::string buffer = FileDialogFilterBuffer(filters);
  EXPECT_EQ(buffer.size(), 1024u);
  EXPECT_NE(buffer.find("*.a"), std::string::npos);
  EXPECT_EQ(buffer.find("*.b"), std::string::npos);
  EXPECT_EQ(buffer.back(), '\0');
}

TEST(FileDialog, NameBufferHoldsTheInitialNames) {
  SArray<SString> files;
  files.Append("C:\\a\\memo.txt");
  std::string buffer = FileDialogNameBuffer(files);
  ASSERT_EQ(buffer.size(), 32768u);
  EXPECT_EQ(std::string(buffer.c_str()), "C:\\a\\memo.txt");
}

TEST(FileDialog, FlagsFollowTheOptions) {
  using namespace file_dialog_flag;
  struct Case {
    bool save, multiple, help;
    int readOnly;
    uint32_t expected;
  };
  // Every dialog gets the explorer and hook flags. Open dialogs add kFileMustExist and save
  // dialogs kOverwritePrompt. A readOnly of 0 adds kHideReadOnly, 1 adds kReadOnly and -1 adds
  // neither.
  const uint32_t base = kExplorer | kEnableHook;
  const Case cases[] = {
      {false, false, false, 0, base | kHideReadOnly | kFileMustExist},
      {false, true, true, 1, base | kAllowMultiSelect | kShowHelp | kReadOnly | kFileMustExist},
      {false, false, false, -1, base | kFileMustExist},
      {true, true, false, 0, base | kHideReadOnly | kOverwritePrompt},  // no multiple selection when saving
  };
  for (const Case& c : cases) {
    SFileDialog dialog;
    dialog.multiple = c.multiple;
    dialog.helpButton = c.help;
    dialog.readOnly = c.readOnly;
    EXPECT_EQ(FileDialogFlags(dialog, c.save), c.expected) << c.save << c.multiple << c.help << c.readOnly;
  }
}

TEST(FileDialog, FilterIndexOutsideTheFiltersBecomesZero) {
  EXPECT_EQ(FileDialogFilterIndex(1, 2), 1);
  // With two filters the valid indices are 0 and 1, so both 2 and -1 fall back to 0.
  EXPECT_EQ(FileDialogFilterIndex(2, 2), 0);
  EXPECT_EQ(FileDialogFilterIndex(-1, 2), 0);
}

#ifdef _WIN32
constexpr char kFolder[] = "C:\\tmp", kSeparator = '\\';
#else
constexpr char kFolder[] = "/tmp", kSeparator = '/';
#endif

TEST(FileDialog, ChosenFilesAreOnePathOrAFolderWithNames) {
  const std::string path = std::string(kFolder) + kSeparator + "a.bmp";
  const std::string one = path + std::string(2, '\0');
  SArray<SString> files = FileDialogChosenFiles(one.data(), static_cast<int>(one.size()));
  ASSERT_EQ(files.Count(), 1);
  EXPECT_EQ(std::string(files[0].View()), path);

  // Several files come as the folder, then each name, then an empty string; each name is joined to
  // the folder with the platform separator.
  const std::string several = std::string(kFolder) + std::string("\0a.txt\0b.txt\0\0", 14);
  files = FileDialogChosenFiles(several.data(), static_cast<int>(several.size()));
  ASSERT_EQ(files.Count(), 2);
  EXPECT_EQ(std::string(files[0].View()), std::string(kFolder) + kSeparator + "a.txt");
  EXPECT_EQ(std::string(files[1].View()), std::string(kFolder) + kSeparator + "b.txt");

  // An answer that starts with an empty string yields no files.
  EXPECT_TRUE(FileDialogChosenFiles("\0", 1).IsEmpty());
}

TEST(FileDialog, WarningsForTooManyOrTooLargeFiles) {
  struct Case {
    int count;
    uint64_t largest;
    int maxFiles;
    uint64_t maxSize;
    int expected;
  };
  // A limit counts only when the value is strictly above it, and a limit of 0 is off. So 3 files
  // over maxFiles 2 give 1, and 2 files at the limit with a largest size of 10 over maxSize 5 give
  // 2. One file of size 10 gives 3, and a size of 5 at maxSize 5 gives 0.
  const Case cases[] = {{3, 10, 2, 5, 1}, {2, 10, 2, 5, 2}, {1, 10, 0, 5, 3},
                        {1, 5, 0, 5, 0},  {9, 99, 0, 0, 0}, {2, 1, 2, 5, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(FileDialogWarning(c.count, c.largest, c.maxFiles, c.maxSize), c.expected) << c.count << " " << c.largest;
  ScopedLocale en(1252, "ENU");
  EXPECT_EQ(FileDialogWarningText(3), SString("Too large file is selected. Do you open it anyway?"));
  EXPECT_TRUE(FileDialogWarningText(0).IsEmpty());
}

TEST(Help, CandidatesBesideTheProgramInOrder) {
  SArray<SString> names = HelpFileCandidates("/opt/ruvane/RuvaneCalendar.exe");
  const char* expected[] = {"/opt/ruvane/RuvaneCalendar.chm", "/opt/ruvane/RuvaneCalendar.hlp",
                            "/opt/ruvane/RuvaneCalendar.pdf", "/opt/ruvane/RuvaneCalendar.htm",
                            "/opt/ruvane/RuvaneCalendar.html", "/opt/ruvane/RuvaneCalendar.txt",
                            "/opt/ruvane/index.htm",          "/opt/ruvane/index.html",
                            "/opt/ruvane/readme.txt",         "/opt/ruvane/readme.doc"};
  ASSERT_EQ(names.Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(std::string(names[i].View()), expected[i]);
}

}  // namespace
}  // namespace slib
