/*
 * Finds the two data folders and loads and saves the data files through them. LoadDataFiles runs
 * at a show: the holiday script, format.txt, then memo.txt or, while memoDirty is set, the memos
 * that a failed save kept in unsavedMemos. SaveMemoFile runs at a hide and keeps that pair in
 * step.
 */
#include "app/settings_store.h"

#include "slib/language.h"
#include "slib/message.h"
#include "slib/path.h"

namespace slib {

UDataFolders UDataFolders::Locate() {
  UDataFolders folders;
  folders.program = ModuleFolderFile(SString());
  folders.user = PerUserFile(SString());
  return folders;
}

bool LoadHolidayScript(SHolidayScript& script, const UDataFolders& folders, SText& failure) {
  failure.Clear();
  SArray<SString> messages;
  bool failed = true;
  // The per-user file comes first, and the loop stops at the first file that exists. A failing
  // per-user script therefore never falls back to the program folder's.
  for (const SString& path : {folders.UserFile("holidays.txt"), folders.ProgramFile("holidays.txt")}) {
    if (!IsFile(path)) continue;
    // Load's result converts to true on failure. When neither file exists, failed stays true and
    // failure gets only the failure text.
    failed = static_cast<bool>(script.Load(path, messages));
    break;
  }
  if (!failed) return true;
  failure.Append(SelectLanguageText(kHolidayScriptFailure));
  for (SString line : messages) {
    line.TrimFront();
    failure.Append(line);
  }
  return false;
}

void LoadHolidayScriptShowingFailure(SHolidayScript& script, const UDataFolders& folders) {
  SText failure;
  if (!LoadHolidayScript(script, folders, failure)) failure.Show();
}

void LoadDataFiles(UCalendar& calendar, const UDataFolders& folders, bool memoDirty, const UMemoStore& unsavedMemos) {
  LoadHolidayScriptShowingFailure(calendar.holidays, folders);
  calendar.LoadFormats(folders.ProgramFile("format.txt"));
  if (memoDirty) {
    calendar.SetMemos(unsavedMemos);
    return;
  }
  const SString memoPath = folders.UserFile("memo.txt");
  // A truthy LoadMemos result is a failure, reported in one message box.
  if (IsFile(memoPath) && calendar.LoadMemos(memoPath)) ShowMessage(SelectLanguageText(kMemoLoadFailure));
}

SError SaveMemoFile(const UCalendar& calendar, const UDataFolders& folders, bool& memoDirty,
                    UMemoStore& unsavedMemos) {
  if (!memoDirty) return SError();
  const SString memoPath = folders.UserFile("memo.txt");
  SError error = CreateFolder(PathParts(memoPath, "dp"));
  if (!error) {
    // The backup is the last good file; without one there is nothing to keep.
    if (IsFile(memoPath)) CopyFileTo(memoPath, RenameExtension(memoPath, "bak"), "W");
    error = calendar.SaveMemos(memoPath);
  }
  if (error) {
    unsavedMemos = calendar.Memos();
    ShowMessage(SelectLanguageText(kMemoSaveFailure));
    return error;
  }
  memoDirty = false;
  unsavedMemos.Clear();
  return SError();
}

}  // namespace slib
