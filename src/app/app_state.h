// ApplicationState: what the calendar program holds for its whole life, one
// per process. The calendar object exists only while the window is shown;
// the memorized span start and the tray residency survive hide and show.
#pragma once

#include <memory>

#include "app/tray_icon.h"
#include "dates/date.h"
#include "slib/string.h"
#include "view/calendar.h"
#include "view/memo_store.h"

namespace slib {

// The tray icon's callback message (WM_USER + 100).
constexpr unsigned kTrayCallbackMessage = 1124;
// The class of the main window; a second start looks for it.
constexpr char kMainWindowClass[] = "ruvanecalendar";

struct ApplicationState {
  std::unique_ptr<UCalendar> calendar;  // while the window is shown
  void* mainMenu = nullptr;             // HMENU
  void* trayMenu = nullptr;             // HMENU
  STaskTrayIcon trayIcon;
  bool residentInTray = false;
  bool memoDirty = false;     // a memo edit changed the store since the last save
  UMemoStore unsavedMemos;    // the memos of a failed save, for the next calendar object
  bool shapedWindow = false;  // the window carries the background image's shape
  int transparency = 0;       // 0..240; 0 opaque, no layering
  SString backgroundImagePath;     // as stored, may hold '?' month placeholders
  SString appliedBackgroundPath;   // the resolved path last given to the calendar
  SDate memorizedDate;             // first day of a span; not saved
  SString applicationName;         // the product name, at most 31 bytes
  bool isFirstInstance = false;
  void* mutex = nullptr;       // HANDLE, held for the life of the process
  void* mainWindow = nullptr;  // HWND
};

// The one application state of the program (main_win32.cpp).
ApplicationState& App();

}  // namespace slib
