// e2e-probe.exe: answers the end-to-end tests' questions that only the Win32
// API can answer about the running calendar window, one command per run,
// as "key=value" lines on standard output (texts in UTF-8).
//
//   window             foreground, visible, style, exstyle, window and client rectangles (screen), title
//   region [x y ...]   the window region's rectangle count and bounds, and for each
//                      point (window coordinates) whether it is inside
//   layered            the layered window attributes
//   menu               the items of the open popup menu: text and state
//   dialogs            the open message boxes and dialogs: caption and static texts
//   memory             the calendar process's working set in KiB
//   press ID           clicks the button with this control id in the open dialog
//   settext ID TEXT    sets the text of a control of the open dialog (TEXT in UTF-8), as
//                      typing into it would (file dialogs' name boxes)
//   controls [CAPTION]  the controls of the open dialog (the one with this caption): id, class,
//                      visible, enabled, checked, selection (lists and tabs) and item count,
//                      rectangle in the dialog's client pixels, text; first its caption and
//                      the screen position of its client area
//   launch CLASS EXE [ARGS]  starts a program, prints the milliseconds until a
//                      visible window of CLASS has no part left to paint, and closes it
//   version FILE       the FileVersion and ProductVersion strings of a program's version resource
// Exit code 1 when the window (or what the command asks about) is not there.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string s(n > 0 ? n - 1 : 0, '\0');
  if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &s[0], n, nullptr, nullptr);
  return s;
}

std::string WindowText(HWND w) {
  wchar_t text[1024] = {0};
  GetWindowTextW(w, text, 1024);
  return Utf8(text);
}

HWND Calendar() { return FindWindowA("ruvanecalendar", nullptr); }

struct Found {
  DWORD process;
  const char* className;
  std::vector<HWND> windows;
};

BOOL CALLBACK Collect(HWND w, LPARAM param) {
  Found* found = reinterpret_cast<Found*>(param);
  char name[256];
  DWORD process = 0;
  GetWindowThreadProcessId(w, &process);
  if (GetClassNameA(w, name, sizeof name) && lstrcmpA(name, found->className) == 0 &&
      (found->process == 0 || process == found->process) && IsWindowVisible(w))
    found->windows.push_back(w);
  return TRUE;
}

std::vector<HWND> TopWindows(const char* className, DWORD process) {
  Found found{process, className, {}};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

int Window(HWND w) {
  RECT r, c;
  GetWindowRect(w, &r);
  GetClientRect(w, &c);
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  std::printf("foreground=%d\n", GetForegroundWindow() == w ? 1 : 0);
  std::printf("visible=%d\nstyle=0x%08lX\nexstyle=0x%08lX\nwindow=%ld,%ld,%ld,%ld\nclient=%ld,%ld,%ld,%ld\ntitle=%s\n",
              IsWindowVisible(w) ? 1 : 0, static_cast<unsigned long>(GetWindowLongA(w, GWL_STYLE)),
              static_cast<unsigned long>(GetWindowLongA(w, GWL_EXSTYLE)), r.left, r.top, r.right, r.bottom, origin.x,
              origin.y, c.right - c.left, c.bottom - c.top, WindowText(w).c_str());
  return 0;
}

int Region(HWND w, int argc, char** argv) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  const int kind = GetWindowRgn(w, region);
  if (kind == ERROR) {
    std::printf("region=none\n");
    DeleteObject(region);
    return 0;
  }
  RECT box;
  GetRgnBox(region, &box);
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<char> data(size);
  GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
  std::printf("region=%lu\nbounds=%ld,%ld,%ld,%ld\n", reinterpret_cast<RGNDATA*>(data.data())->rdh.nCount, box.left,
              box.top, box.right, box.bottom);
  for (int i = 0; i + 1 < argc; i += 2) {
    const int x = atoi(argv[i]), y = atoi(argv[i + 1]);
    std::printf("inside %d,%d=%d\n", x, y, PtInRegion(region, x, y) ? 1 : 0);
  }
  DeleteObject(region);
  return 0;
}

int Layered(HWND w) {
  using Get = BOOL(WINAPI*)(HWND, COLORREF*, BYTE*, DWORD*);
  auto get = reinterpret_cast<Get>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetLayeredWindowAttributes")));
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  const bool layered = (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  if (layered && get && get(w, &key, &alpha, &flags)) {
    std::printf("layered=1\nalpha=%u\nflags=%lu\n", alpha, static_cast<unsigned long>(flags));
  } else {
    std::printf("layered=%d\n", layered ? 1 : 0);
  }
  return 0;
}

int Menu() {
  const std::vector<HWND> popups = TopWindows("#32768", 0);
  if (popups.empty()) return 1;
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popups.back(), 0x01E1 /* MN_GETHMENU */, 0, 0));
  const int count = GetMenuItemCount(menu);
  if (count < 0) return 1;
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {0};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    std::printf("item=%d id=%u grayed=%d checked=%d text=%s\n", i, GetMenuItemID(menu, i),
                (state & (MF_GRAYED | MF_DISABLED)) ? 1 : 0, (state & MF_CHECKED) ? 1 : 0, Utf8(text).c_str());
  }
  return 0;
}

BOOL CALLBACK PrintChild(HWND w, LPARAM) {
  char name[64];
  GetClassNameA(w, name, sizeof name);
  std::printf("child=%s id=%d text=%s\n", name, GetDlgCtrlID(w), WindowText(w).c_str());
  return TRUE;
}

int Dialogs() {
  const std::vector<HWND> dialogs = TopWindows("#32770", 0);
  for (HWND d : dialogs) {
    std::printf("dialog=%s\n", WindowText(d).c_str());
    EnumChildWindows(d, PrintChild, 0);
  }
  return dialogs.empty() ? 1 : 0;
}

// The version strings of a program file, from the first translation of its
// version resource.
int Version(const char* file) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(file, &handle);
  std::vector<char> data(size);
  struct Translation { WORD language, codePage; }* translation = nullptr;
  UINT length = 0;
  if (!size || !GetFileVersionInfoA(file, 0, size, data.data()) ||
      !VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof *translation)
    return 1;
  for (const char* name : {"FileVersion", "ProductVersion"}) {
    char path[64];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation->language,
                  translation->codePage, name);
    char* text = nullptr;
    if (VerQueryValueA(data.data(), path, reinterpret_cast<void**>(&text), &length)) std::printf("%s=%s\n", name, text);
  }
  return 0;
}

BOOL CALLBACK PrintControl(HWND w, LPARAM dialog) {
  char name[64];
  GetClassNameA(w, name, sizeof name);
  RECT r;
  GetWindowRect(w, &r);
  MapWindowPoints(nullptr, reinterpret_cast<HWND>(dialog), reinterpret_cast<POINT*>(&r), 2);
  long selection = -1, count = -1;
  if (lstrcmpiA(name, "ComboBox") == 0) {
    selection = static_cast<long>(SendMessageA(w, CB_GETCURSEL, 0, 0));
    count = static_cast<long>(SendMessageA(w, CB_GETCOUNT, 0, 0));
  } else if (lstrcmpiA(name, "SysTabControl32") == 0) {
    selection = static_cast<long>(SendMessageA(w, 0x130B /* TCM_GETCURSEL */, 0, 0));
    count = static_cast<long>(SendMessageA(w, 0x1304 /* TCM_GETITEMCOUNT */, 0, 0));
  }
  const bool button = lstrcmpiA(name, "Button") == 0;
  // WM_GETTEXT reaches the control itself (GetWindowText of another
  // process's window gives only the text it was created with).
  wchar_t text[1024] = {0};
  SendMessageW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  std::printf("id=%d class=%s visible=%d enabled=%d checked=%d sel=%ld count=%ld rect=%ld,%ld,%ld,%ld text=%s\n",
              GetDlgCtrlID(w), name, IsWindowVisible(w) ? 1 : 0, IsWindowEnabled(w) ? 1 : 0,
              button && SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0, selection, count, r.left, r.top,
              r.right, r.bottom, Utf8(text).c_str());
  return TRUE;
}

int Controls(const char* caption) {
  for (HWND d : TopWindows("#32770", 0)) {
    if (caption && WindowText(d) != caption) continue;
    POINT origin = {0, 0};
    ClientToScreen(d, &origin);
    std::printf("dialog=%s\nclient=%ld,%ld\n", WindowText(d).c_str(), origin.x, origin.y);
    EnumChildWindows(d, PrintControl, reinterpret_cast<LPARAM>(d));
    return 0;
  }
  return 1;
}

int Press(int id) {
  const std::vector<HWND> dialogs = TopWindows("#32770", 0);
  if (dialogs.empty()) return 1;
  PostMessageA(dialogs.front(), WM_COMMAND, static_cast<WPARAM>(id), 0);
  return 0;
}

BOOL CALLBACK FindEdit(HWND w, LPARAM found) {
  char name[16];
  if (!GetClassNameA(w, name, sizeof name) || lstrcmpiA(name, "Edit") != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = w;
  return FALSE;
}

// The text goes to the control or, for a combo box, to the edit inside it.
int SetText(int id, const char* utf8) {
  const std::vector<HWND> dialogs = TopWindows("#32770", 0);
  HWND control = dialogs.empty() ? nullptr : GetDlgItem(dialogs.front(), id);
  if (!control) return 1;
  EnumChildWindows(control, FindEdit, reinterpret_cast<LPARAM>(&control));
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring text(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &text[0], n);
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

int Memory(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!process || !GetProcessMemoryInfo(process, &counters, sizeof counters)) return 1;
  std::printf("workingset=%lu\npeak=%lu\n", static_cast<unsigned long>(counters.WorkingSetSize / 1024),
              static_cast<unsigned long>(counters.PeakWorkingSetSize / 1024));
  CloseHandle(process);
  return 0;
}

// The time from starting a program to the end of its window's first paint:
// the window is visible and its update region is empty.
int Launch(const char* className, int argc, char** argv) {
  std::string commandLine = "\"" + std::string(argv[0]) + "\"";
  for (int i = 1; i < argc; ++i) commandLine += std::string(" ") + argv[i];
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return 1;
  for (;;) {
    HWND w = FindWindowA(className, nullptr);
    RECT pending;
    if (w && IsWindowVisible(w) && !GetUpdateRect(w, &pending, FALSE)) break;
    QueryPerformanceCounter(&now);
    if ((now.QuadPart - start.QuadPart) / frequency.QuadPart > 30) return 1;
    Sleep(1);
  }
  QueryPerformanceCounter(&now);
  std::printf("milliseconds=%.1f\n", 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                                         static_cast<double>(frequency.QuadPart));
  PostMessageA(FindWindowA(className, nullptr), WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string command = argv[1];
  if (command == "menu") return Menu();
  if (command == "dialogs") return Dialogs();
  if (command == "version" && argc > 2) return Version(argv[2]);
  if (command == "press" && argc > 2) return Press(atoi(argv[2]));
  if (command == "settext" && argc > 3) return SetText(atoi(argv[2]), argv[3]);
  if (command == "controls") return Controls(argc > 2 ? argv[2] : nullptr);
  if (command == "launch" && argc > 3) return Launch(argv[2], argc - 3, argv + 3);
  HWND w = Calendar();
  if (!w) return 1;
  if (command == "window") return Window(w);
  if (command == "region") return Region(w, argc - 2, argv + 2);
  if (command == "layered") return Layered(w);
  if (command == "memory") return Memory(w);
  return 2;
}
