// The calendar program's entry point: the single-instance rule, the window
// class and window, the accelerators and the message loop. The application
// state and the instance mutex are static, made before WinMain runs.
#include <windows.h>

#include "app/app_state.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "app/main_window_win32.h"
#include "slib/command_line.h"
#include "slib/language.h"
#include "slib/message.h"
#include "slib/path.h"

namespace slib {
namespace {

// The mutex is named after the program's path with forward slashes, so that
// copies of the program in other folders run side by side.
SString MutexName() {
  char path[256];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  path[sizeof path - 1] = '\0';
  if (length == 0) return "slib-application";
  SString name(path);
  for (int i = 0; i < name.Length();) {
    const CharStep step = NextChar(name.begin() + i, name.end());
    if (step.length == 0) break;
    if (step.length == 1 && name[i] == '\\') name.Data()[i] = '/';
    i += step.length;
  }
  return name;
}

// Takes the instance mutex at static construction and releases it at exit.
struct SingleInstance {
  SingleInstance() {
    ApplicationState& app = App();
    app.mutex = CreateMutexA(nullptr, TRUE, MutexName().c_str());
    app.isFirstInstance = GetLastError() != ERROR_ALREADY_EXISTS;
  }
  ~SingleInstance() {
    if (App().mutex) ReleaseMutex(static_cast<HANDLE>(App().mutex));
  }
} gSingleInstance;

BOOL CALLBACK ActivateIfCalendar(HWND window, LPARAM className) {
  char name[256];
  if (GetClassNameA(window, name, 255) && lstrcmpA(name, reinterpret_cast<const char*>(className)) == 0) {
    if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNA);
    SetForegroundWindow(window);
  }
  return TRUE;
}

void ActivateRunningInstance(const char* className) {
  EnumWindows(ActivateIfCalendar, reinterpret_cast<LPARAM>(className));
}

// The program file's own icon at the system's large or small size. (The
// shell's file icon, SHGetFileInfoA, is the same on Windows, but Wine gives
// its generic program icon there.)
HICON ProgramIcon(HINSTANCE instance, bool small) {
  const int side = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  return static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(1), IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
}

void RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hIcon = ProgramIcon(instance, false);
  wc.hIconSm = ProgramIcon(instance, true);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  wc.lpszClassName = kMainWindowClass;
  RegisterClassExA(&wc);
}

int RunMessageLoop(HWND window, HACCEL accelerators) {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (accelerators && window) TranslateAcceleratorA(window, accelerators, &msg);
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace

ApplicationState& App() {
  static ApplicationState state;
  return state;
}

}  // namespace slib

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  using namespace slib;
  ApplicationState& app = App();
  if (!app.isFirstInstance) {
    ActivateRunningInstance(kMainWindowClass);
    return 0;
  }
  app.applicationName = SelectLanguageText(kProductName);
  if (app.applicationName.Length() > 31) app.applicationName.SetLength(31);
  SetApplicationTitle(ChooseApplicationTitle(app.applicationName, VersionString("FileDescription"), ModuleFile()));

  const SCommandLine& arguments = SCommandLine::Program();
  for (int i = 0; i < arguments.Count(); ++i) {
    if (IsTrayArgument(arguments.Argument(i))) {
      app.residentInTray = true;
      showCommand = SW_HIDE;
    }
  }
  RegisterMainWindowClass(instance);
  HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, kMainWindowClass, "calendar", static_cast<DWORD>(0x80CA0000), 420,
                                300, 200, 100, nullptr, nullptr, instance, nullptr);
  app.mainWindow = window;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  AssignAcceleratorKeys(SCommandTable::Program());
  return RunMessageLoop(window, static_cast<HACCEL>(BuildAcceleratorTable()));
}
