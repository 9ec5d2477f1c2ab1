/*
 * Checks the portable path functions on either build: splitting a path into drive, folder, name
 * and extension, parent folders, extension renaming, the 255-byte limits, joining and qualifying,
 * file and folder queries, copying in its modes, creating folders, and the program's, current and
 * special folders. Tests that touch the disk work inside a ScratchFolder. Expected paths are built
 * with kSep, so they hold whichever separator the build writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "slib/path.h"
#include "slib/platform_files.h"
#include "support/scratch_folder.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::ScopedLocale;

// The separator the build writes into paths; expectations built with it hold for '/' on Linux and
// '\\' on Windows.
const std::string kSep(1, platform::PathSeparator());

// The size check comes first so that s.size() - tail.size() cannot wrap below zero.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A path of exactly length bytes below folder.
SString PathOfLength(const ScratchFolder& folder, int length) {
  // folder.Path("") ends with a separator, so the 'n' padding forms one name; for a 40-byte folder
  // path, length 255 appends 215 'n'. length must not be below that folder path's length.
  SString path = folder.Path("");
  path.Append(std::string(static_cast<size_t>(length - path.Length()), 'n'));
  return path;
}

// The letters pick parts in the order written, so "ef" yields ".txtname"; unknown letters add
// nothing. Leading blanks and a quote, trailing blanks and a "\\\\?\\" prefix are not part of any
// piece.
TEST(PathParts, SplitsDriveFolderNameAndExtension) {
  struct Case {
    const char* path;
    const char* letters;
    const char* parts;
  } cases[] = {
      {"C:\\dir\\name.txt", "d", "C:"},
      {"C:\\dir\\name.txt", "p", "\\dir\\"},
      {"C:\\dir\\name.txt", "f", "name"},
      {"C:\\dir\\name.txt", "e", ".txt"},
      {"C:\\dir\\name.txt", "dpf", "C:\\dir\\name"},
      {"C:\\dir\\name.txt", "dp", "C:\\dir\\"},
      {"C:\\dir\\name.txt", "ef", ".txtname"},
      {"C:\\dir\\name.txt", "xyz", ""},
      {"  \"C:\\a.b\\c", "pfe", "\\a.b\\c"},             // a dot in a folder starts no extension
      {"\\\\?\\C:\\x\\.profile", "dfe", "C:.profile"},  // nor one that begins the name
      {"dir/sub/file.tar.gz  ", "p", "dir/sub/"},       // slashes; trailing spaces dropped
      {"dir/sub/file.tar.gz  ", "fe", "file.tar.gz"},
      {"dir/sub/file.tar.gz  ", "e", ".gz"},
      {"name.", "fe", "name."},
      {"name", "e", ""},
      {"", "dpfe", ""},
  };
  // The streamed path and letters name the failing case.
  for (const Case& c : cases)
    EXPECT_EQ(S(PathParts(c.path, c.letters)), c.parts) << c.path << " " << c.letters;
}

TEST(PathParts, TrailBytesAreNoSeparators) {
  // In code page 932 both characters below end with the byte of a backslash; the scoped locale
  // makes it the active code page.
  ScopedLocale japanese(932, "ja");
  // Both characters end with the byte of a backslash.
  std::string table = Encoded("表", 932), so = Encoded("ソ", 932);
  SString path(std::string_view("C:\\" + table + "\\" + so + ".txt"));
  EXPECT_EQ(S(PathParts(path, "p")), "\\" + table + "\\");
  EXPECT_EQ(S(PathParts(path, "f")), so);
  // The 0x5C inside the first character must not end a folder, so the parent is the drive's root.
  EXPECT_EQ(S(ParentFolder(SString(std::string_view("C:\\" + table + "x")))), "C:\\");
}

// Trailing and doubled separators are ignored; a root or a bare name has no parent and gives the
// empty result.
TEST(PathParts, ParentFolders) {
  struct Case {
    const char* path;
    const char* parent;
  } cases[] = {
      {"C:\\a\\b\\", "C:\\a\\"}, {"C:\\a\\b", "C:\\a\\"}, {"C:\\", ""}, {"/x", "/"},
      {"/x/y//", "/x/"},        {"a", ""},               {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(S(ParentFolder(c.path)), c.parent) << c.path;
}

// The extension may come with a dot, as "*.ext" or bare; only the last extension of the name is
// replaced, and a dot in a folder name is never taken for one.
TEST(Paths, RenameExtensionTakesEveryForm) {
  struct Case {
    const char* path;
    const char* extension;
    const char* renamed;
  } cases[] = {
      {"C:\\a\\memo.txt", ".bak", "C:\\a\\memo.bak"},
      {"C:\\a\\memo.txt", "*.bak", "C:\\a\\memo.bak"},
      {"C:\\a\\memo.txt", "bak", "C:\\a\\memo.bak"},
      {"C:\\a\\memo", "bak", "C:\\a\\memo.bak"},
      {"C:\\a.d\\memo", ".bak", "C:\\a.d\\memo.bak"},
      {"C:\\a\\memo.tar.gz", "zip", "C:\\a\\memo.tar.zip"},
  };
  for (const Case& c : cases) EXPECT_EQ(S(RenameExtension(c.path, c.extension)), c.renamed) << c.path;
}

TEST(Paths, LimitsOf255Bytes) {
  ScratchFolder folder;
  // 255 bytes is the longest accepted path: the name is all of the padding, and one byte more
  // gives an empty result.
  EXPECT_EQ(PathParts(PathOfLength(folder, 255), "f").Length(), 255 - folder.Path("").Length());
  EXPECT_TRUE(PathParts(PathOfLength(folder, 256), "f").IsEmpty());

  // An extension of 31 characters is accepted, one of 32 is refused.
  EXPECT_FALSE(RenameExtension("a.txt", std::string(31, 'e').c_str()).IsEmpty());
  EXPECT_TRUE(RenameExtension("a.txt", std::string(32, 'e').c_str()).IsEmpty());
  EXPECT_TRUE(RenameExtension(PathOfLength(folder, 256), "bak").IsEmpty());
  EXPECT_TRUE(RenameExtension(PathOfLength(folder, 253), "bak").IsEmpty());  // the result would be 257

  EXPECT_TRUE(CombinePath(PathOfLength(folder, 256), "x").IsEmpty());
  EXPECT_TRUE(CombinePath(folder.Root(), std::string(256, 'x').c_str()).IsEmpty());
  EXPECT_TRUE(CombinePath(PathOfLength(folder, 249), "123456").IsEmpty());  // 256 with the separator
  // 249 bytes, one separator and 5 bytes make exactly 255.
  EXPECT_EQ(CombinePath(PathOfLength(folder, 249), "12345").Length(), 255);

  EXPECT_FALSE(IsFile(PathOfLength(folder, 256)));
  // Too long a path is reported as InvalidFileName, not as a system error, whichever side of the
  // copy it is on.
  EXPECT_EQ(CopyFileTo(PathOfLength(folder, 256), folder.Path("t"), "W"), SError::Of("InvalidFileName"));
  EXPECT_EQ(CopyFileTo(folder.Path("t"), PathOfLength(folder, 256), "W"), SError::Of("InvalidFileName"));
  EXPECT_EQ(CreateFolder(PathOfLength(folder, 256)), SError::Of("InvalidFileName"));
  EXPECT_TRUE(SpecialFolderFile("tmp", std::string(256, 'x').c_str()).IsEmpty());
  EXPECT_TRUE(ModuleFolderFile(std::string(256, 'x').c_str()).IsEmpty());
}

// Whether the base ends with a separator or not, the result has exactly one; "..", backslashes and
// trailing separators of the name are resolved to the build's form; an absolute name replaces the
// base and an empty base means the current folder.
TEST(Paths, CombineQualifiesTheBase) {
  ScratchFolder folder;
  std::string root = S(folder.Root());
  EXPECT_EQ(S(CombinePath(folder.Root(), "x.txt")), root + kSep + "x.txt");
  EXPECT_EQ(S(CombinePath(folder.Path(""), "x.txt")), root + kSep + "x.txt");
  EXPECT_EQ(S(CombinePath(folder.Root(), "sub\\..\\y")), root + kSep + "y");
  EXPECT_EQ(S(CombinePath(folder.Root(), "Orvath\\Ruvane\\")), root + kSep + "Orvath" + kSep + "Ruvane" + kSep);
  EXPECT_EQ(S(CombinePath(folder.Root(), folder.Path("other"))), S(folder.Path("other")));
  EXPECT_EQ(S(CombinePath("", "x.txt")), S(CurrentFolderFile("x.txt")));
}

TEST(Paths, FilesFoldersAndSizes) {
  ScratchFolder folder;
  folder.Write("five.txt", "12345");
  EXPECT_TRUE(IsFile(folder.Path("five.txt")));
  EXPECT_FALSE(IsFolder(folder.Path("five.txt")));
  EXPECT_EQ(FileSize(folder.Path("five.txt")), 5u);
  EXPECT_TRUE(IsFolder(folder.Root()));
  EXPECT_FALSE(IsFile(folder.Root()));
  // A folder and a missing path both report size 0.
  EXPECT_EQ(FileSize(folder.Root()), 0u);
  EXPECT_FALSE(IsFile(folder.Path("missing")));
  EXPECT_FALSE(IsFolder(folder.Path("missing")));
  EXPECT_EQ(FileSize(folder.Path("missing")), 0u);
  EXPECT_FALSE(IsFile(""));
}

TEST(CopyFileTo, ModesFailOverwriteAndRenumber) {
  ScratchFolder folder;
  folder.Write("src.txt", "new");
  folder.Write("dst.txt", "old");
  SString source = folder.Path("src.txt"), target = folder.Path("dst.txt");

  // An empty or null mode, "F" and "wF" all refuse an existing target with a system error and
  // leave it unchanged; lower-case "f" still copies to a new name.
  for (const char* failing : {"F", "", "wF", static_cast<const char*>(nullptr)}) {
    EXPECT_TRUE(CopyFileTo(source, target, failing).IsSystem()) << (failing ? failing : "null");
    EXPECT_EQ(folder.Read("dst.txt"), "old");
  }
  EXPECT_FALSE(CopyFileTo(source, folder.Path("fresh.txt"), "f"));
  EXPECT_EQ(folder.Read("fresh.txt"), "new");
  // "fW" overwrites the existing target.
  EXPECT_FALSE(CopyFileTo(source, target, "fW"));
  EXPECT_EQ(folder.Read("dst.txt"), "new");

  folder.Write("src.txt", "renumbered");
  // Renumbering puts a two-digit number before the extension, taking the first free one: dst01,
  // then dst02, and the target itself stays as it was.
  EXPECT_FALSE(CopyFileTo(source, target, "R"));
  EXPECT_EQ(folder.Read("dst01.txt"), "renumbered");
  EXPECT_FALSE(CopyFileTo(source, target, "r"));
  EXPECT_EQ(folder.Read("dst02.txt"), "renumbered");
  EXPECT_EQ(folder.Read("dst.txt"), "new");
  // A name without an extension is numbered at its end.
  folder.Write("plain", "x");
  EXPECT_FALSE(CopyFileTo(source, folder.Path("plain"), "R"));
  EXPECT_EQ(folder.Read("plain01"), "renumbered");

  // A missing source is a system error; an empty source path is refused as InvalidFileName before
  // the system is asked.
  EXPECT_TRUE(CopyFileTo(folder.Path("missing"), folder.Path("m.txt"), "W").IsSystem());
  EXPECT_EQ(CopyFileTo("", target, "W"), SError::Of("InvalidFileName"));
}

TEST(CopyFileTo, GivesUpAfter99NumberedNames) {
  ScratchFolder folder;
  folder.Write("src.txt", "s");
  folder.Write("d.txt", "d");
  // The numbers below 10 get a leading zero so every name from d01.txt to d99.txt is taken.
  for (int n = 1; n <= 99; ++n) folder.Write("d" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".txt", "d");
  // With all 99 numbers used the copy fails with file_exist; no three-digit name is tried.
  EXPECT_EQ(CopyFileTo(folder.Path("src.txt"), folder.Path("d.txt"), "R"), SError::Of("file_exist"));
  EXPECT_FALSE(folder.Exists("d100.txt"));
}

TEST(CreateFolder, CreatesEveryMissingParent) {
  ScratchFolder folder;
  SString deep = folder.Path("a/b/c");
  // A false SError means success; every missing parent of a/b/c is made.
  EXPECT_FALSE(CreateFolder(deep));
  EXPECT_TRUE(IsFolder(deep));
  EXPECT_FALSE(CreateFolder(deep));  // existing: success
  EXPECT_FALSE(CreateFolder(folder.Path("a/b/d/")));
  EXPECT_TRUE(IsFolder(folder.Path("a/b/d")));

  folder.Write("file", "x");
  // An existing file, or a path through one, gives a system error; an empty path is
  // InvalidArgument.
  EXPECT_TRUE(CreateFolder(folder.Path("file")).IsSystem());
  EXPECT_TRUE(CreateFolder(folder.Path("file/sub")).IsSystem());
  EXPECT_EQ(CreateFolder(""), SError::Of("InvalidArgument"));
}

TEST(Folders, ProgramCurrentAndSpecialFolders) {
  SString program = ModuleFile();
  EXPECT_TRUE(IsFile(program)) << S(program);
  // ModuleFolderFile joins the name to the drive and folder of the program's own file.
  EXPECT_EQ(S(ModuleFolderFile("x.txt")), S(PathParts(program, "dp")) + "x.txt");
  SString current = CurrentFolderFile("x.txt");
  EXPECT_TRUE(IsFolder(PathParts(current, "dp"))) << S(current);
  EXPECT_TRUE(EndsWith(S(current), kSep + "x.txt"));

  for (const char* name : {"alt", "tmp", "dsk"}) {
    std::string special = S(SpecialFolderFile(name, ""));
    // Each special folder ends with a separator, so a name is simply appended to it.
    EXPECT_TRUE(EndsWith(special, kSep)) << name << " " << special;
    EXPECT_EQ(S(SpecialFolderFile(name, "n.txt")), special + "n.txt") << name;
  }
  // Special-folder names are case-insensitive and "app" names the same folder as "alt"; an unknown
  // or empty name gives the empty result.
  EXPECT_EQ(S(SpecialFolderFile("ALT", "")), S(SpecialFolderFile("app", "")));
  EXPECT_NE(S(SpecialFolderFile("alt", "")), S(SpecialFolderFile("dsk", "")));
  EXPECT_TRUE(SpecialFolderFile("zzz", "").IsEmpty());
  EXPECT_TRUE(SpecialFolderFile(SToken(), "").IsEmpty());
}

TEST(Folders, PerUserFileLivesInTheApplicationDataFolder) {
  std::string data = S(SpecialFolderFile("alt", ""));
  std::string memo = S(PerUserFile("memo.txt"));
  // The per-user file lies two folders below the application-data folder.
  EXPECT_EQ(memo, data + "Orvath" + kSep + "Ruvane" + kSep + "memo.txt");
}

}  // namespace
}  // namespace slib
