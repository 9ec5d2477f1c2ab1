// What only the Windows build can show: the shell's folders and the
// program's version resource (version_test.rc).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "slib/path.h"
#include "support/scratch_folder.h"

namespace slib {
namespace {

TEST(Win32Folders, ApplicationDataIsTheRoamingFolder) {
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  EXPECT_EQ(S(SpecialFolderFile("alt", "")), std::string(appData) + "\\");
  EXPECT_EQ(S(PerUserFile("memo.txt")), std::string(appData) + "\\Orvath\\Ruvane\\memo.txt");
}

TEST(Win32Folders, VersionStringsOfTheProgram) {
  EXPECT_EQ(S(VersionString("FileVersion")), "1.2.3.4");
  EXPECT_EQ(S(VersionString("FileDescription")), "slib tests");
  EXPECT_TRUE(VersionString("Missing").IsEmpty());
  EXPECT_TRUE(VersionString("").IsEmpty());
  EXPECT_TRUE(VersionString(std::string(231, 'F').c_str()).IsEmpty());
}

}  // namespace
}  // namespace slib
