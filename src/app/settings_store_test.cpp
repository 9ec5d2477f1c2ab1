/*
 * Tests data-file loading and saving in a scratch folder that holds a program folder and a
 * per-user folder not yet created. It covers which holiday script is loaded and its failure lines,
 * message boxes and their language, the memo backup, the keeping of unsaved memos after a failed
 * save, and format.txt. MessageBoxCapture records boxes instead of showing them; ScopedLocale sets
 * the code page and language.
 */
#include "app/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::MessageBoxCapture;
using ruvane::testing::ScopedLocale;

constexpr char kGoodScript[] = "#weekday 0 (3)\r\nm1 d1 (4) \"New Year\"\r\n";
constexpr char kBadScript[] = "#weekday 0 (3)\r\n  m1 d1 (4) \"unclosed\r\n";

// A program folder and a per-user folder inside a scratch folder.
struct Folders {
  ScratchFolder scratch;
  UDataFolders folders;
  // Only the program folder is made; the per-user path stays absent, so SaveMemoFile has to create
  // it.
  Folders() {
    std::filesystem::create_directories(std::string(scratch.Path("program").View()));
    folders.program = scratch.Path("program/");
    folders.user = scratch.Path("user/Orvath/Ruvane/");
  }
  void Write(const char* name, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(std::string(scratch.Path(name).View())).parent_path());
    scratch.Write(name, bytes);
  }
};

TEST(HolidayScriptLoading, PerUserScriptFirstAndTheFailureLines) {
  ScopedLocale en(1252, "en");
  struct Case {
    const char* userScript;     // null: none
    const char* programScript;  // null: none
    bool loaded;
    int failureLines;
  };
  const Case cases[] = {
      {kGoodScript, kBadScript, true, 0},  {nullptr, kGoodScript, true, 0}, {kBadScript, kGoodScript, false, 2},
      {nullptr, kBadScript, false, 2},     {nullptr, nullptr, false, 1},
  };
  for (const Case& c : cases) {
    Folders f;
    if (c.userScript) f.Write("user/Orvath/Ruvane/holidays.txt", c.userScript);
    if (c.programScript) f.Write("program/holidays.txt", c.programScript);
    SHolidayScript script;
    SText failure;
    const char* label = c.userScript ? c.userScript : c.programScript ? c.programScript : "none";
    EXPECT_EQ(LoadHolidayScript(script, f.folders, failure), c.loaded) << label;
    ASSERT_EQ(failure.Count(), c.failureLines) << label;
    if (c.failureLines > 0) {
      EXPECT_EQ(S(failure[0]), "Failed to load holiday script.");
    }
    if (c.failureLines > 1) {
      EXPECT_EQ(S(failure[1]).rfind("Line 2:", 0), 0u) << S(failure[1]);
    }
  }
}

TEST(HolidayScriptLoading, AFolderIsNoScriptAndTheFailureIsShownInJapanese) {
  ScopedLocale ja(932, "ja");
  Folders f;
  // A folder named holidays.txt is not a file, so the loader passes over it and, with no program
  // script, fails with one box.
  std::filesystem::create_directories(std::string(f.folders.UserFile("holidays.txt").View()));
  MessageBoxCapture boxes;
  SHolidayScript script;
  LoadHolidayScriptShowingFailure(script, f.folders);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, ruvane::testing::Encoded("休日設定スクリプトを正常にロードできませんでした。", 932));
  // With a good program script behind the folder, the load succeeds and no second box appears.
  f.Write("program/holidays.txt", kGoodScript);
  LoadHolidayScriptShowingFailure(script, f.folders);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The memo file's pairs, without its dated comment line.
std::string MemoLines(const std::string& file) { return file.substr(file.find("\r\n") + 2); }

TEST(MemoFile, SavedOnlyWhenEditedWithTheBackupOfTheLastFile) {
  Folders f;
  bool dirty = false;
  UMemoStore unsaved;
  UCalendar calendar;
  calendar.SetMemo(SDate(2024, 5, 6), SString("first"));
  // Not dirty: nothing is written, not even the folder.
  ASSERT_FALSE(SaveMemoFile(calendar, f.folders, dirty, unsaved));
  EXPECT_FALSE(f.scratch.Exists("user/Orvath/Ruvane/memo.txt"));

  dirty = true;
  ASSERT_FALSE(SaveMemoFile(calendar, f.folders, dirty, unsaved));
  EXPECT_FALSE(dirty);
  EXPECT_EQ(MemoLines(f.scratch.Read("user/Orvath/Ruvane/memo.txt")), "2024/05/06=first\r\n");
  // The first save has no earlier memo.txt, so it makes no backup.
  EXPECT_FALSE(f.scratch.Exists("user/Orvath/Ruvane/memo.bak"));

  const std::string firstFile = f.scratch.Read("user/Orvath/Ruvane/memo.txt");
  calendar.SetMemo(SDate(2024, 5, 7), SString("second"));
  dirty = true;
  ASSERT_FALSE(SaveMemoFile(calendar, f.folders, dirty, unsaved));
  // The backup is the whole previous file, byte for byte, comment line included.
  EXPECT_EQ(f.scratch.Read("user/Orvath/Ruvane/memo.bak"), firstFile);
  EXPECT_EQ(MemoLines(f.scratch.Read("user/Orvath/Ruvane/memo.txt")), "2024/05/06=first\r\n2024/05/07=second\r\n");
}

TEST(MemoFile, AFailedSaveKeepsTheEditsForTheNextCalendarAndTriesAgain) {
  ScopedLocale ja(932, "ja");
  Folders f;
  f.Write("user/Orvath/Ruvane/memo.txt", ";old\r\n2024/05/06=old\r\n");
  // The safe replace writes memo.txt~ first: a folder of that name stops it.
  std::filesystem::create_directories(std::string(f.folders.UserFile("memo.txt~").View()));
  bool dirty = false;
  UMemoStore unsaved;
  MessageBoxCapture boxes;
  {
    UCalendar calendar;
    LoadDataFiles(calendar, f.folders, dirty, unsaved);
    EXPECT_EQ(S(calendar.FindMemo(SDate(2024, 5, 6))), "old");
    calendar.SetMemo(SDate(2024, 5, 6), SString("new"));
    dirty = true;
    EXPECT_TRUE(SaveMemoFile(calendar, f.folders, dirty, unsaved));
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, ruvane::testing::Encoded("メモをセーブできませんでした。", 932));
  }
  // The failed save leaves the flag set and the old file untouched, and the edited memos now sit
  // in unsaved.
  EXPECT_TRUE(dirty);
  EXPECT_EQ(f.scratch.Read("user/Orvath/Ruvane/memo.txt"), ";old\r\n2024/05/06=old\r\n");

  UCalendar next;
  // Dirty, so the next calendar takes the unsaved memos rather than the old memo.txt.
  LoadDataFiles(next, f.folders, dirty, unsaved);
  EXPECT_EQ(S(next.FindMemo(SDate(2024, 5, 6))), "new");
  // Still blocked, so this save fails again. Removing the folder lets the third try write
  // memo.txt, while memo.bak holds the untouched old file.
  EXPECT_TRUE(SaveMemoFile(next, f.folders, dirty, unsaved));
  std::filesystem::remove(std::string(f.folders.UserFile("memo.txt~").View()));
  ASSERT_FALSE(SaveMemoFile(next, f.folders, dirty, unsaved));
  EXPECT_FALSE(dirty);
  EXPECT_EQ(MemoLines(f.scratch.Read("user/Orvath/Ruvane/memo.txt")), "2024/05/06=new\r\n");
  EXPECT_EQ(f.scratch.Read("user/Orvath/Ruvane/memo.bak"), ";old\r\n2024/05/06=old\r\n");
}

TEST(MemoFile, ABadMemoFileIsReportedAndFormatLinesReplaceTheFormats) {
  ScopedLocale en(1252, "en");
  Folders f;
  // The line without a separator makes LoadMemos report a failure; the memo before it is still
  // read.
  f.Write("user/Orvath/Ruvane/memo.txt", "2024/05/06=kept\r\nno separator\r\n2024/05/08=lost\r\n");
  // The lines of format.txt go by position: H0 replaces the first header format, the empty lines
  // leave their formats as they were, and F0 becomes the first footer format.
  f.Write("program/format.txt", "H0\r\n\r\n\r\n\r\nF0\r\n");
  // A good holiday script keeps the memo failure the only box.
  f.Write("program/holidays.txt", kGoodScript);
  UCalendar calendar;
  const SString secondHeader = calendar.GetSettings().headerFormats[1];
  MessageBoxCapture boxes;
  LoadDataFiles(calendar, f.folders, false, UMemoStore());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Failed to load memo.");
  EXPECT_EQ(S(calendar.FindMemo(SDate(2024, 5, 6))), "kept");
  EXPECT_EQ(S(calendar.GetSettings().headerFormats[0]), "H0");
  EXPECT_EQ(S(calendar.GetSettings().headerFormats[1]), S(secondHeader));
  EXPECT_EQ(S(calendar.GetSettings().footerFormats[0]), "F0");
}

}  // namespace
}  // namespace slib
