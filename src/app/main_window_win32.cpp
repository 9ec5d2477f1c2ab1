// MainWindowProc: every message goes to a short On... handler that asks the
// calendar and the decisions of main_window.h and applies the result to the
// window. WM_PAINT and WM_PRINTCLIENT share PaintContent.
#include "app/main_window_win32.h"

#include <shellapi.h>
#include <windowsx.h>

#include "app/app_state.h"
#include "app/clipboard.h"
#include "app/commands.h"
#include "app/dialog_runs.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "app/settings_store.h"
#include "app/window_shape.h"
#include "slib/language.h"
#include "slib/message.h"
#include "widgets/shell.h"

namespace slib {
namespace {

// Id of the once-a-second timer that OnTimer uses to check the date. It is set in ShowCalendar and
// killed in HideCalendar.
constexpr UINT_PTR kDayTimer = 0;
constexpr LONG kWindowStyle = static_cast<LONG>(0x80CA0000);  // popup, caption, system menu, minimize box

// Null while the window is hidden. The calendar is made in ShowCalendar and reset in HideCalendar,
// so each handler checks it first.
UCalendar* Calendar() { return App().calendar.get(); }
int CommandId(const char* name) { return FindCommand(name).id; }
// Posted, not called, so the command runs later through WM_COMMAND and OnCommand, after the
// current message has returned.
void PostCommand(HWND hwnd, const char* name) { PostMessageA(hwnd, WM_COMMAND, static_cast<WPARAM>(CommandId(name)), 0); }
void CheckItem(void* menu, const char* name, bool checked) {
  CheckMenuItem(static_cast<HMENU>(menu), static_cast<UINT>(CommandId(name)), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// ---- Painting ----

void PaintContent(HDC dc, const RECT* update) {
  UCalendar* calendar = Calendar();
  if (!calendar) return;
  // WM_PAINT passes its update rectangle so that only that area is drawn. WM_PRINTCLIENT passes
  // null and the whole calendar is drawn.
  if (update) {
    const SRect area(update->left, update->top, update->right, update->bottom);
    calendar->DrawAll(SDrawTarget::Device(dc), &area);
  } else {
    calendar->DrawAll(SDrawTarget::Device(dc));
  }
}

// Runs a drawing operation of the calendar on the window's DC.
template <typename Draw>
void PaintWith(HWND hwnd, Draw draw) {
  UCalendar* calendar = Calendar();
  if (!calendar) return;
  // Draws outside WM_PAINT on a DC from GetDC, which is released right after. Nothing is drawn
  // while there is no calendar.
  HDC dc = GetDC(hwnd);
  draw(*calendar, SDrawTarget::Device(dc));
  ReleaseDC(hwnd, dc);
}

// ---- The calendar's life follows the window's visibility ----

void ShowCalendar(HWND hwnd) {
  ApplicationState& app = App();
  if (!app.calendar) app.calendar = std::make_unique<UCalendar>();
  LoadSettings(hwnd, app);
  SetTimer(hwnd, kDayTimer, 1000, nullptr);
  SetWindowTextA(hwnd, GetApplicationTitle().c_str());
  // With force set to true, the background is reloaded and the window resized even when the path
  // has not changed.
  RefreshWindow(hwnd, true);
}

void HideCalendar(HWND hwnd) {
  ApplicationState& app = App();
  // Returns early when the window is already hidden, so a WM_DESTROY or WM_ENDSESSION after a hide
  // saves nothing a second time.
  if (!app.calendar) return;
  SaveSettings(hwnd, app);
  KillTimer(hwnd, kDayTimer);
  app.calendar.reset();
}

// ---- Commands ----

void OnClose(HWND hwnd) {
  if (!IsWindowVisible(hwnd)) DestroyWindow(hwnd);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
}

void StepMonth(HWND hwnd, int months) {
  if (UCalendar* c = Calendar()) {
    c->StepMonth(months);
    RefreshWindow(hwnd, false);
  }
}
void OnPrevMonth(HWND hwnd) { StepMonth(hwnd, -1); }
void OnNextMonth(HWND hwnd) { StepMonth(hwnd, 1); }
void OnPrevYear(HWND hwnd) { StepMonth(hwnd, -12); }
void OnNextYear(HWND hwnd) { StepMonth(hwnd, 12); }

void OnToday(HWND hwnd) {
  if (UCalendar* c = Calendar()) {
    const SDate today = SDate::Today();
    c->SetMonth(today.GetYear(), today.GetMonth());
    RefreshWindow(hwnd, false);
  }
}

void OnJump(HWND hwnd) {
  UCalendar* c = Calendar();
  if (!c) return;
  int year = c->DisplayYear(), month = c->DisplayMonth();
  // The dialog edits year and month in place; when it returns false, nothing is applied.
  if (!RunJumpDialog(hwnd, year, month)) return;
  c->SetMonth(year, month);
  RefreshWindow(hwnd, false);
}

void OnCopy(HWND) {
  UCalendar* c = Calendar();
  if (!c) return;
  SString text;
  for (const SString& line : c->GetCopyText()) text += line + "\r\n";
  // Both the ANSI text, its lines joined with CR LF, and the UTF-16 text of the same month go to
  // the clipboard.
  CopyTextToClipboard(text, CopyTextUnicode(*c));
}

void OnShowNext(HWND hwnd) {
  UCalendar* c = Calendar();
  if (!c) return;
  UCalendarSettings settings = c->GetSettings();
  settings.showNeighbourMonths = !settings.showNeighbourMonths;
  c->ApplySettings(settings);
  CheckItem(App().mainMenu, "shownext", settings.showNeighbourMonths);
  RefreshWindow(hwnd, false);
}

void OnMemo(HWND hwnd) {
  UCalendar* c = Calendar();
  if (!c) return;
  const UCalendar::Hit hit = c->HitTestSelection();
  if (hit.region != UCalendar::kDate) return;
  SString text = c->FindMemo(hit.date);
  if (!RunMemoDialog(hwnd, MemoPrompt(*c, hit.date), text)) return;
  if (c->SetMemo(hit.date, text)) App().memoDirty = true;
  PaintCell(hwnd, c->SelectedColumn(), c->SelectedRow());
  PaintFrameCells(hwnd);  // the footer shows the selected date's memo
}

void OnDisplay(HWND hwnd) {
  if (IsWindowVisible(hwnd)) {
    ShowWindow(hwnd, SW_HIDE);
  } else {
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
  }
}

void OnAbout(HWND hwnd) { RunAboutDialog(hwnd); }

void OnCounter(HWND hwnd) {
  UCalendar* c = Calendar();
  if (!c) return;
  UCalendarSettings settings = c->GetSettings();
  settings.countDownEnabled = true;  // the dialog's "Show counter" always starts ticked
  if (!RunCountDownDialog(hwnd, settings.countDownDate, settings.countDownRange, settings.countDownInterval,
                          settings.countDownEnabled))
    return;
  c->ApplySettings(settings);
  PaintAll(hwnd);
}

void OnMemorize(HWND) {
  UCalendar* c = Calendar();
  if (!c) return;
  const UCalendar::Hit hit = c->HitTestSelection();
  // A selection outside the date cells keeps the date memorized earlier.
  if (hit.region == UCalendar::kDate) App().memorizedDate = hit.date;
}

void OnCalculate(HWND) {
  UCalendar* c = Calendar();
  if (!c) return;
  const UCalendar::Hit hit = c->HitTestSelection();
  const SDate start = App().memorizedDate;
  // Needs both a date cell under the selection and a memorized start. The span is end minus start,
  // so it is negative when the start is later.
  if (hit.region != UCalendar::kDate || start.IsNull()) return;
  ShowMessage(SpanText(*c, start, hit.date, SystemLanguage()));
}

void OnOption(HWND hwnd) {
  UCalendar* c = Calendar();
  if (!c || !RunOptionsDialog(hwnd, App())) return;
  // Once the options dialog is accepted, the holidays are reloaded, the calendar's caches are
  // released, and the forced refresh resolves and loads the background again.
  LoadHolidayScriptShowingFailure(c->holidays, UDataFolders::Locate());
  c->ReleaseCaches();
  RefreshWindow(hwnd, true);
}

void OnHelp(HWND hwnd) { OpenHelp(hwnd); }

void OnTaskTray(HWND) {
  ApplicationState& app = App();
  // Flips residency and adds or removes the icon to match. With residency off, a later WM_CLOSE
  // destroys the window instead of hiding it.
  app.residentInTray = !app.residentInTray;
  if (app.residentInTray) {
    app.trayIcon.Add();
  } else {
    app.trayIcon.Remove();
  }
  CheckItem(app.mainMenu, "tasktray", app.residentInTray);
}

struct CommandHandler {
  const char* name;
  void (*handle)(HWND);
};
// Each name must be one that FindCommand knows. PostCommand and MainMenuStates use the same names.
constexpr CommandHandler kCommandHandlers[] = {
    {"close", OnClose},         {"today", OnToday},       {"prevmonth", OnPrevMonth}, {"nextmonth", OnNextMonth},
    {"prevyear", OnPrevYear},   {"nextyear", OnNextYear}, {"jump", OnJump},           {"copy", OnCopy},
    {"shownext", OnShowNext},   {"memo", OnMemo},         {"display", OnDisplay},     {"about", OnAbout},
    {"counter", OnCounter},     {"memorize", OnMemorize}, {"calculate", OnCalculate}, {"option", OnOption},
    {"help", OnHelp},           {"tasktray", OnTaskTray},
};

void OnCommand(HWND hwnd, int id) {
  // Looks up each name's id on every command. An id with no handler is ignored, and the message
  // still reaches DefWindowProcA.
  for (const CommandHandler& h : kCommandHandlers) {
    if (CommandId(h.name) == id) {
      h.handle(hwnd);
      return;
    }
  }
}

// ---- Messages ----

void OnCreate(HWND hwnd) {
  ApplicationState& app = App();
  // The menus and the tray icon are set up once, when the window is made. residentInTray may
  // already be true from the /j argument, which WinMain reads before CreateWindowExA.
  app.mainMenu = BuildMenu(kMainMenuLayout);
  app.trayMenu = BuildMenu(kTrayMenuLayout);
  app.trayIcon.SetWindow(hwnd);
  app.trayIcon.SetCallbackMessage(kTrayCallbackMessage);
  if (app.residentInTray) {
    app.trayIcon.Add();
    CheckItem(app.mainMenu, "tasktray", true);
  }
}

void OnShowWindow(HWND hwnd, bool shown) {
  // The tray menu's display item is checked while the window is visible, and the calendar exists
  // only during that time.
  CheckItem(App().trayMenu, "display", shown);
  if (shown) {
    ShowCalendar(hwnd);
  } else {
    HideCalendar(hwnd);
  }
}

void OnWindowClose(HWND hwnd) {
  // Hides the window first. A tray-resident calendar then just disappears into the tray, its
  // settings saved by the WM_SHOWWINDOW that hiding sends; otherwise the window is destroyed and
  // the program ends.
  ShowWindow(hwnd, SW_HIDE);
  if (!App().residentInTray) DestroyWindow(hwnd);
}

void OnTimer(HWND hwnd) {
  UCalendar* c = Calendar();
  // Runs every second, but refreshes only when the day has changed, so today's mark moves on at
  // midnight.
  if (!c || SDate::Today() == c->Today()) return;
  c->UpdateToday();
  RefreshWindow(hwnd, false);
}

void OnMouseWheel(HWND hwnd, int delta) {
  if (UCalendar* c = Calendar()) {
    // Steps one month per full notch: a delta of 240 steps two months and 119 does nothing.
    c->StepMonth(WheelSteps(delta));
    RefreshWindow(hwnd, false);
  }
}

// Moves the selection by a step and repaints what it touched.
void MoveSelection(HWND hwnd, int dx, int dy) {
  UCalendar* c = Calendar();
  // Takes the old cell before moving, so both the cell left and the cell entered are repainted.
  // Callers must have a calendar; OnKeyDown checks for it first.
  const int column = c->SelectedColumn(), row = c->SelectedRow();
  c->MoveSelection(dx, dy);
  PaintCell(hwnd, column, row);
  PaintCell(hwnd, c->SelectedColumn(), c->SelectedRow());
  PaintFrameCells(hwnd);
}

void OnKeyDown(HWND hwnd, WPARAM key) {
  if (!Calendar()) return;
  // The state when the key was pressed: a queue that lags behind the keyboard
  // must not take Ctrl+arrow for a plain arrow.
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  switch (key) {
    // The context-menu key opens the main menu at the top-left corner of the client area.
    case VK_APPS: ShowMainMenu(hwnd, POINT{0, 0}); break;
    case VK_RETURN: PostCommand(hwnd, "memo"); break;
    case VK_SPACE: PostCommand(hwnd, "today"); break;
    case VK_ESCAPE: PostCommand(hwnd, "close"); break;
    case VK_LEFT: if (!ctrl) MoveSelection(hwnd, -1, 0); break;
    case VK_UP: if (!ctrl) MoveSelection(hwnd, 0, -1); break;
    case VK_RIGHT: if (!ctrl) MoveSelection(hwnd, 1, 0); break;
    case VK_DOWN: if (!ctrl) MoveSelection(hwnd, 0, 1); break;
    default: break;
  }
}

void OnLButtonDown(HWND hwnd) {
  UCalendar* c = Calendar();
  if (!c) return;
  c->SetPressed(true);
  // Press tells whether the press changed what is shown; only then is the whole window refreshed.
  if (c->Press()) RefreshWindow(hwnd, false);
}

void OnLButtonUp(HWND hwnd) {
  UCalendar* c = Calendar();
  if (!c) return;
  c->SetPressed(false);
  // The action depends on the region under the selection at release. The exit and minimize regions
  // close or minimize the window, and a release on the header repaints its cell.
  const SToken region = c->HitTestSelection().region;
  if (region == UCalendar::kExit) {
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
  } else if (region == UCalendar::kMinimize) {
    ShowWindow(hwnd, SW_MINIMIZE);
  } else if (region == UCalendar::kHead) {
    PaintCell(hwnd, c->SelectedColumn(), c->SelectedRow());
  }
}

void OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  PaintContent(dc, &ps.rcPaint);
  EndPaint(hwnd, &ps);
}

void OnMouseMove(HWND hwnd, POINT p) {
  UCalendar* c = Calendar();
  if (!c) return;
  const int column = c->SelectedColumn(), row = c->SelectedRow();
  // PointerMoved returns false when nothing changed, and the repaint is skipped. Otherwise the old
  // cell, the new cell and the frame cells are drawn.
  if (!c->PointerMoved(SPoint(p.x, p.y))) return;
  PaintCell(hwnd, column, row);
  PaintCell(hwnd, c->SelectedColumn(), c->SelectedRow());
  PaintFrameCells(hwnd);
}

void OnTrayCallback(HWND hwnd, LPARAM mouseMessage) {
  // lParam carries the mouse message that the tray icon received. A right-button release opens the
  // tray menu at the cursor, and a double click toggles the window.
  if (mouseMessage == WM_RBUTTONUP) {
    const SPoint p = CursorPosition();
    // The tray menu closes when the user clicks elsewhere only if its owner is
    // the foreground window.
    SetForegroundWindow(hwnd);
    TrackPopupMenu(static_cast<HMENU>(App().trayMenu), TPM_LEFTBUTTON, p.x, p.y, 0, hwnd, nullptr);
  } else if (mouseMessage == WM_LBUTTONDBLCLK) {
    PostCommand(hwnd, "display");
  }
}

// The shell's notification area was made anew (the shell restarted): the
// icon of a resident calendar is registered again so that it does not vanish.
UINT TaskbarCreatedMessage() {
  // Registered once. The system returns the same id for the same name in every process.
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}
void OnTaskbarCreated() {
  if (App().residentInTray) App().trayIcon.Add();
}

// GET_X_LPARAM keeps the sign, so points to the left of or above the window stay negative.
POINT ClientPoint(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

// Most messages fall through to DefWindowProcA after their handler. WM_CREATE, WM_DESTROY and
// WM_CLOSE return 0, so WM_CLOSE never reaches the default destroy.
LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(hwnd); return 0;
    case WM_SHOWWINDOW: OnShowWindow(hwnd, wParam != 0); break;
    // wParam is nonzero only when the session really ends; only then are the calendar's settings
    // saved and the calendar dropped.
    case WM_ENDSESSION: if (wParam) HideCalendar(hwnd); break;
    // PostQuitMessage(0) ends the message loop in WinMain with exit code 0.
    case WM_DESTROY: HideCalendar(hwnd); PostQuitMessage(0); return 0;
    case WM_CLOSE: OnWindowClose(hwnd); return 0;
    case WM_LBUTTONDBLCLK: PostCommand(hwnd, "memo"); break;
    case WM_MBUTTONDOWN: PostCommand(hwnd, "today"); break;
    case WM_TIMER: OnTimer(hwnd); break;
    case WM_MOUSEWHEEL: OnMouseWheel(hwnd, GET_WHEEL_DELTA_WPARAM(wParam)); break;
    case WM_KEYDOWN: OnKeyDown(hwnd, wParam); break;
    case WM_LBUTTONDOWN: OnLButtonDown(hwnd); break;
    case WM_LBUTTONUP: OnLButtonUp(hwnd); break;
    case WM_PAINT: OnPaint(hwnd); break;
    case WM_PRINTCLIENT: PaintContent(reinterpret_cast<HDC>(wParam), nullptr); break;
    case WM_RBUTTONUP: ShowMainMenu(hwnd, ClientPoint(lParam)); break;
    case WM_MOUSEMOVE: OnMouseMove(hwnd, ClientPoint(lParam)); break;
    case WM_HELP: OpenHelp(hwnd); break;
    // The system uses the low four bits of wParam, so they are masked before the comparison. The
    // keyboard menu key opens the main menu at the client's corner.
    case WM_SYSCOMMAND: if ((wParam & 0xFFF0) == SC_KEYMENU) ShowMainMenu(hwnd, POINT{0, 0}); break;
    case kTrayCallbackMessage: OnTrayCallback(hwnd, lParam); break;
    case WM_COMMAND: OnCommand(hwnd, LOWORD(wParam)); break;
    // RegisterWindowMessageA returns 0 on failure, so the check for 0 keeps that case from
    // matching.
    default: if (message != 0 && message == TaskbarCreatedMessage()) OnTaskbarCreated(); break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

void RefreshWindow(HWND hwnd, bool force) {
  ApplicationState& app = App();
  UCalendar* c = Calendar();
  // With no calendar, only the title is set and a paint is requested. PaintAll draws nothing then,
  // because PaintWith needs the calendar.
  if (!c) {
    SetWindowTextA(hwnd, GetApplicationTitle().c_str());
    PaintAll(hwnd);
    return;
  }
  SetWindowTextA(hwnd, c->GetTitle().c_str());
  const SString path = ResolveBackgroundPath(app.backgroundImagePath, c->DisplayMonth());
  if (force || path.View() != app.appliedBackgroundPath.View()) {
    app.appliedBackgroundPath = path;
    c->LoadBackground(path);
    const SSquare size = c->GetClientSize();
    ResizeClientArea(hwnd, size.width, size.height);
    // Shaping needs both the setting and a loaded image. The client edge is removed, and
    // shapedWindow records the shape so that a later refresh without it restores the edge.
    if (c->GetSettings().shapeWindow && !c->BackgroundImage().IsEmpty()) {
      c->ApplyShape(hwnd, true, &SetWindowShape);
      SetWindowLongA(hwnd, GWL_STYLE, kWindowStyle);
      SetWindowLongA(hwnd, GWL_EXSTYLE, 0);
      app.shapedWindow = true;
      ShowWindow(hwnd, SW_HIDE);
      ShowWindow(hwnd, SW_SHOW);
      SetForegroundWindow(hwnd);
    } else if (app.shapedWindow) {
      ShowWindow(hwnd, SW_HIDE);
      SetWindowLongA(hwnd, GWL_STYLE, kWindowStyle);
      SetWindowLongA(hwnd, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
      c->ApplyShape(hwnd, false, &SetWindowShape);
      app.shapedWindow = false;
      ShowWindow(hwnd, SW_SHOW);
      SetForegroundWindow(hwnd);
    }
  }
  PaintAll(hwnd);
}

void PaintAll(HWND hwnd) {
  PaintWith(hwnd, [](UCalendar& c, SDrawTarget target) { c.DrawAll(target); });
}

void PaintCell(HWND hwnd, int column, int row) {
  PaintWith(hwnd, [=](UCalendar& c, SDrawTarget target) { c.DrawCell(target, column, row); });
}

void PaintFrameCells(HWND hwnd) {
  PaintWith(hwnd, [](UCalendar& c, SDrawTarget target) { c.DrawOuterCells(target); });
}

void ShowMainMenu(HWND hwnd, POINT client) {
  ApplicationState& app = App();
  UCalendar* c = Calendar();
  // A hidden window passes year 0, month 0 and an empty region, which greys the memo items but
  // keeps stepping enabled.
  const int year = c ? c->DisplayYear() : 0;
  const int month = c ? c->DisplayMonth() : 0;
  const SToken region = c ? c->HitTestSelection().region : SToken();
  HMENU menu = static_cast<HMENU>(app.mainMenu);
  for (const SMenuItemState& item : MainMenuStates(year, month, region, app.memorizedDate.IsNotNull(), SDate::Today()))
    EnableMenuItem(menu, static_cast<UINT>(CommandId(item.name)), MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
  CheckItem(menu, "shownext", c && c->GetSettings().showNeighbourMonths);
  // The point arrives in client coordinates, from the mouse or as 0,0 from the keyboard.
  // TrackPopupMenu needs screen coordinates.
  ClientToScreen(hwnd, &client);
  TrackPopupMenu(menu, TPM_LEFTBUTTON, client.x, client.y, 0, hwnd, nullptr);
}


}  // namespace slib
