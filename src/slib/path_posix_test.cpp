// What the Linux build answers where Windows has its own folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "slib/path.h"
#include "support/scratch_folder.h"
#include "slib/text.h"
#include "support/test_support.h"

namespace slib {
namespace {

// Sets (or with null, removes) an environment variable for one test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old) old_ = old;
    had_ = old != nullptr;
    Set(value);
  }
  ~ScopedEnvironment() { Set(had_ ? old_.c_str() : nullptr); }

 private:
  void Set(const char* value) {
    if (value) setenv(name_, value, 1);
    else unsetenv(name_);
  }
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(PosixFolders, ApplicationDataFollowsXdg) {
  {
    ScopedEnvironment data("XDG_DATA_HOME", "/srv/data/./x/..");
    EXPECT_EQ(S(SpecialFolderFile("alt", "")), "/srv/data/");
    EXPECT_EQ(S(PerUserFile("memo.txt")), "/srv/data/Orvath/Ruvane/memo.txt");
  }
  ScopedEnvironment home("HOME", "/home/someone");
  for (const char* unusable : {static_cast<const char*>(nullptr), "relative/path", ""}) {
    ScopedEnvironment data("XDG_DATA_HOME", unusable);
    EXPECT_EQ(S(SpecialFolderFile("alt", "memo.txt")), "/home/someone/.local/share/memo.txt");
  }
  EXPECT_EQ(S(SpecialFolderFile("dsk", "")), "/home/someone/Desktop/");
  ScopedEnvironment tmp("TMPDIR", "/var/tmp");
  EXPECT_EQ(S(SpecialFolderFile("tmp", "x")), "/var/tmp/x");
  EXPECT_TRUE(SpecialFolderFile("ctl", "").IsEmpty());  // no control panel here
}

TEST(PosixFolders, BackslashesSeparateFolders) {
  ScratchFolder folder;
  std::string root = S(folder.Root());
  EXPECT_FALSE(CreateFolder(SString(std::string_view(root + "\\a\\b"))));
  EXPECT_TRUE(IsFolder(folder.Path("a/b")));
  EXPECT_EQ(S(CombinePath(SString(std::string_view(root + "\\a")), "b\\c.txt")), root + "/a/b/c.txt");
}

// A code-page name reaches the disk as UTF-8, its trail byte 0x5C kept as
// part of the character.
TEST(PosixFolders, FileNamesReachTheDiskInUtf8) {
  ruvane::testing::ScopedLocale japanese(932, "ja");
  ScratchFolder folder;
  std::string name = ruvane::testing::Encoded("表.txt", 932);  // 0x95 0x5C ...
  SText lines;
  lines.Append(SString("x"));
  ASSERT_FALSE(lines.Save(SString(std::string_view(S(folder.Root()) + "\\" + name))));
  EXPECT_EQ(folder.Read("表.txt"), "x\r\n");
  EXPECT_TRUE(IsFile(SString(std::string_view(S(folder.Root()) + "/" + name))));
}

TEST(PosixFolders, NoVersionResource) { EXPECT_TRUE(VersionString("FileVersion").IsEmpty()); }

}  // namespace
}  // namespace slib
