// Where the calendar's settings and data files live, and what showing and
// hiding the window does with the data files: the holiday script (the
// per-user one first), format.txt, and memo.txt with its backup memo.bak.
// The registry part and the window calls are in settings_store_win32.cpp.
#pragma once

#include "slib/error.h"
#include "slib/string.h"
#include "slib/text.h"
#include "view/calendar.h"
#include "view/memo_store.h"

namespace slib {

struct ApplicationState;

// The key that holds the settings, below the user's hive.
constexpr char kSettingsKey[] = "HKCU\\Software\\Orvath\\RuvaneCalendar";
// The maker's address, written beside the settings.
constexpr char kWebSite[] = "https://orvath.example/ruvane/";

constexpr char kHolidayScriptFailure[] =
    "Failed to load holiday script.\tja:休日設定スクリプトを正常にロードできませんでした。";
constexpr char kMemoLoadFailure[] = "Failed to load memo.\tja:メモをロードできませんでした。";
constexpr char kMemoSaveFailure[] = "Failed to save memo.\tja:メモをセーブできませんでした。";

// The two folders of the data files, each with its separator.
struct UDataFolders {
  SString program;  // the program file's folder: the all-users script, format.txt
  SString user;     // application data + Orvath\Ruvane\ (the program folder when there is none)

  static UDataFolders Locate();
  SString ProgramFile(const char* name) const { return program + name; }
  SString UserFile(const char* name) const { return user + name; }
};

// Loads the per-user holidays.txt or, when it does not exist, the program
// folder's. False when neither exists or the script found fails; failure
// then holds the lines to show: the failure text, then the script's
// "Line N:" lines, each trimmed at the front.
bool LoadHolidayScript(SHolidayScript& script, const UDataFolders& folders, SText& failure);
// The same, showing the failure lines in one message box.
void LoadHolidayScriptShowingFailure(SHolidayScript& script, const UDataFolders& folders);

// The memos outlive a calendar object while memo.txt does not hold them:
// memoDirty is set by a memo edit and cleared once memo.txt is written; after
// a failed save unsavedMemos holds the memos, and the next calendar object
// takes them instead of the old memo.txt.

// The data files at a show: the holiday script, format.txt, then memo.txt,
// or the unsaved memos while memoDirty. Messages are shown.
void LoadDataFiles(UCalendar& calendar, const UDataFolders& folders, bool memoDirty, const UMemoStore& unsavedMemos);

// At a hide, when memoDirty: creates the per-user folder, copies an existing
// memo.txt to memo.bak and writes memo.txt safely (a failed write leaves it
// as it was). On failure shows the message, copies the memos to unsavedMemos
// and leaves memoDirty set, so the next hide tries again. Returns the error.
SError SaveMemoFile(const UCalendar& calendar, const UDataFolders& folders, bool& memoDirty,
                    UMemoStore& unsavedMemos);

// Windows only (settings_store_win32.cpp). At a show: fills the fresh
// calendar object from the data files and the registry key, moves the window
// to the stored position and applies the transparency.
void LoadSettings(void* window, ApplicationState& app);
// At a hide: the memo file when memoDirty, then every value of the key
// (values already stored with the same text are not written again).
void SaveSettings(void* window, ApplicationState& app);

}  // namespace slib
