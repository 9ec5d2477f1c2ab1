/*
 * Tests SFileMapper, ReplaceFileSafely and SText's Save and Load, each in a ScratchFolder whose
 * files the tests write and read directly. Viewed copies the mapped bytes into a string. Lines
 * builds an SText, and Joined flattens it into one string with "|" after each line.
 */
#include <gtest/gtest.h>

#include <string>

#include "slib/file.h"
#include "support/scratch_folder.h"
#include "slib/text.h"

namespace slib {
namespace {

// Works unmapped too: begin then equals end, giving an empty string.
std::string Viewed(const SFileMapper& file) { return std::string(file.begin(), file.end()); }

SText Lines(std::initializer_list<const char*> lines) {
  SText text;
  for (const char* line : lines) text.Append(SString(line));
  return text;
}

std::string Joined(const SText& text) {
  std::string out;
  for (const SString& line : text) out += S(line) + "|";
  return out;
}

// Create leaves the file unmapped, and the first Resize maps it. Resizing to 8 after writing
// "hello" zeroes the 3 new bytes. Shrinking to 3 cuts the contents to "hel", which is what Finish
// leaves on disk.
TEST(SFileMapper, CreateResizeAndReadBack) {
  ScratchFolder folder;
  SString path = folder.Path("data.bin");
  SFileMapper file;
  ASSERT_FALSE(file.Create(path));
  EXPECT_EQ(file.Mode(), SFileMapper::kCreate);
  EXPECT_FALSE(file.IsMapped());
  ASSERT_FALSE(file.Resize(5));
  EXPECT_EQ(Viewed(file), std::string(5, '\0'));
  std::copy_n("hello", 5, file.begin());
  ASSERT_FALSE(file.Resize(8));  // grows with zero bytes, keeps the rest
  EXPECT_EQ(Viewed(file), std::string("hello\0\0\0", 8));
  ASSERT_FALSE(file.Resize(3));
  EXPECT_EQ(Viewed(file), "hel");
  ASSERT_FALSE(file.Finish());
  EXPECT_EQ(file.Mode(), SFileMapper::kClosed);
  EXPECT_EQ(folder.Read("data.bin"), "hel");

  // ReadOpen switches the same mapper to the read mode, where Resize is refused.
  ASSERT_FALSE(file.ReadOpen(path));
  EXPECT_EQ(Viewed(file), "hel");
  EXPECT_EQ(file.Resize(10), SError::Of("object_silent"));  // not in the read mode
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(folder.Read("data.bin"), "hel");
}

// Writes through the view reach the file by Close, with no explicit Flush.
TEST(SFileMapper, UpdateKeepsTheFileAndWritesThroughTheView) {
  ScratchFolder folder;
  folder.Write("u.txt", "abc");
  SFileMapper file;
  ASSERT_FALSE(file.Open(SFileMapper::kUpdate, folder.Path("u.txt")));
  ASSERT_FALSE(file.Map());
  EXPECT_EQ(Viewed(file), "abc");
  file.begin()[1] = 'X';
  ASSERT_FALSE(file.Close());
  EXPECT_EQ(folder.Read("u.txt"), "aXc");

  // A missing file is created in this mode.
  ASSERT_FALSE(file.Open(SFileMapper::kUpdate, folder.Path("new.txt")));
  EXPECT_FALSE(file.Close());
  EXPECT_TRUE(folder.Exists("new.txt"));
}

// An empty file opens in the read mode but maps nothing, so begin and end coincide. A missing file
// and a folder both fail with a system code, and the missing file leaves the mapper closed.
TEST(SFileMapper, EmptyAndMissingFiles) {
  ScratchFolder folder;
  folder.Write("empty.txt", "");
  SFileMapper file;
  ASSERT_FALSE(file.ReadOpen(folder.Path("empty.txt")));
  EXPECT_EQ(file.Mode(), SFileMapper::kRead);
  EXPECT_FALSE(file.IsMapped());
  EXPECT_EQ(file.begin(), file.end());
  EXPECT_FALSE(file.Finish());

  SError missing = file.ReadOpen(folder.Path("missing.txt"));
  EXPECT_TRUE(missing.IsSystem()) << missing.Code();
  EXPECT_EQ(file.Mode(), SFileMapper::kClosed);
  SError folderOpen = file.ReadOpen(folder.Root());  // a folder is no file
  EXPECT_TRUE(folderOpen.IsSystem()) << folderOpen.Code();
}

// Map and Resize on a closed mapper give "object_silent", and modes 0 and 4 lie outside 1 to 3.
// Resize fails for -1 and for 2^32, which is above kMaxFileSize, and the file keeps its one byte.
TEST(SFileMapper, RefusesWhatItCannotDo) {
  ScratchFolder folder;
  folder.Write("a.txt", "a");
  SFileMapper file;
  EXPECT_EQ(file.Map(), SError::Of("object_silent"));
  EXPECT_EQ(file.Resize(1), SError::Of("object_silent"));
  EXPECT_EQ(file.Open(4, folder.Path("a.txt")), SError::Of("InvalidArgument"));
  EXPECT_EQ(file.Open(0, folder.Path("a.txt")), SError::Of("InvalidArgument"));
  ASSERT_FALSE(file.Open(SFileMapper::kUpdate, folder.Path("a.txt")));
  EXPECT_EQ(file.Resize(-1), SError::Of("file_resize"));
  EXPECT_EQ(file.Resize(int64_t{1} << 32), SError::Of("file_resize"));
  EXPECT_FALSE(file.Close());
  EXPECT_FALSE(file.Close());  // closing twice is harmless
  EXPECT_EQ(folder.Read("a.txt"), "a");
}

TEST(SFileMapper, PathsOver255BytesAreRefused) {
  ScratchFolder folder;
  SString base = folder.Path("");
  // Builds a path of exactly length bytes from the folder's base. 256 is refused before any system
  // call, and 255 reaches the system and fails only because no file has that name.
  auto padded = [&](int length) {
    SString path = base;
    path.Append(std::string(static_cast<size_t>(length - base.Length()), 'n'));
    return path;
  };
  SFileMapper file;
  EXPECT_EQ(file.ReadOpen(padded(256)), SError::Of("InvalidFileName"));
  SError atLimit = file.ReadOpen(padded(255));  // allowed, but no such file
  EXPECT_TRUE(atLimit.IsSystem()) << atLimit.Code();
}

// The same path and mode do nothing and keep the mapping. Create on two.txt changes the mode, so
// the read mapping is closed and the file is emptied.
TEST(SFileMapper, OpeningAgainSwitchesFileOrMode) {
  ScratchFolder folder;
  folder.Write("one.txt", "one");
  folder.Write("two.txt", "two");
  SFileMapper file;
  ASSERT_FALSE(file.ReadOpen(folder.Path("one.txt")));
  ASSERT_FALSE(file.Open(SFileMapper::kRead, folder.Path("one.txt")));  // the same: nothing happens
  EXPECT_EQ(Viewed(file), "one");
  // Another file in the same mode is that file, not the one still open.
  ASSERT_FALSE(file.ReadOpen(folder.Path("two.txt")));
  EXPECT_EQ(Viewed(file), "two");
  // Another mode closes first: the create mode empties the file.
  ASSERT_FALSE(file.Create(folder.Path("two.txt")));
  EXPECT_FALSE(file.IsMapped());
  EXPECT_FALSE(file.Finish());
  EXPECT_EQ(folder.Read("two.txt"), "");
}

TEST(STextFile, SaveAndLoadRoundTrip) {
  ScratchFolder folder;
  SString path = folder.Path("lines.txt");
  // The file starts at 100 bytes, so the check below shows the saved file shrinking to the new
  // contents.
  folder.Write("lines.txt", std::string(100, 'x'));  // longer than what replaces it
  ASSERT_FALSE(Lines({"first", "", "\x95\x5c"}).Save(path));
  // Every line, the last included, ends with CR LF, and the third line's two bytes go out and come
  // back unchanged.
  EXPECT_EQ(folder.Read("lines.txt"), "first\r\n\r\n\x95\x5c\r\n");
  EXPECT_FALSE(folder.Exists("lines.txt~"));

  SText loaded = Lines({"old"});
  // Load replaces the line "old" with the file's lines.
  ASSERT_FALSE(loaded.Load(path));
  EXPECT_EQ(Joined(loaded), "first||\x95\x5c|");

  ASSERT_FALSE(SText().Save(path));
  EXPECT_EQ(folder.Read("lines.txt"), "");
}

// An empty file and a missing one both leave the lines as they were; only the missing file reports
// an error, a system code.
TEST(STextFile, LoadingEmptyOrMissingFilesKeepsTheLines) {
  ScratchFolder folder;
  folder.Write("empty.txt", "");
  SText text = Lines({"kept"});
  EXPECT_FALSE(text.Load(folder.Path("empty.txt")));
  EXPECT_EQ(Joined(text), "kept|");
  SError missing = text.Load(folder.Path("missing.txt"));
  EXPECT_TRUE(missing.IsSystem()) << missing.Code();
  EXPECT_EQ(Joined(text), "kept|");
}

// Whatever goes wrong while saving, the old file stays whole and no
// temporary file is left behind.
TEST(STextFile, AFailedSaveLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string old = "old line\r\nsecond\r\n";
  folder.Write("memo.txt", old);
  SString path = folder.Path("memo.txt");

  // The writing fails half-way through the new contents.
  SError failed = ReplaceFileSafely(path, [](SFileMapper& file) {
    if (SError e = file.Resize(20)) return e;
    std::copy_n("new contents", 6, file.begin());
    return SError::Of("disk_space");
  });
  EXPECT_EQ(failed, SError::Of("disk_space"));
  EXPECT_EQ(folder.Read("memo.txt"), old);
  EXPECT_FALSE(folder.Exists("memo.txt~"));

  // The temporary file cannot be created.
  std::filesystem::create_directory(std::filesystem::path(S(path) + "~"));
  EXPECT_TRUE(Lines({"new"}).Save(path));
  EXPECT_EQ(folder.Read("memo.txt"), old);
  std::filesystem::remove(std::filesystem::path(S(path) + "~"));

  // The new file cannot be moved over the old path (a folder is there).
  std::filesystem::create_directory(std::filesystem::path(S(folder.Path("taken"))));
  EXPECT_TRUE(Lines({"new"}).Save(folder.Path("taken")));
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(S(folder.Path("taken")))));
  EXPECT_FALSE(folder.Exists("taken~"));

  // A successful replacement, for contrast.
  ASSERT_FALSE(ReplaceFileSafely(path, [](SFileMapper& file) {
    if (SError e = file.Resize(3)) return e;
    std::copy_n("new", 3, file.begin());
    return SError();
  }));
  EXPECT_EQ(folder.Read("memo.txt"), "new");
  EXPECT_FALSE(folder.Exists("memo.txt~"));
}

}  // namespace
}  // namespace slib
