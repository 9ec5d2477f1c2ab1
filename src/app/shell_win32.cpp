#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "app/shell.h"
#include "slib/platform.h"

namespace slib {

SError ShellOpen(const SString& path, const SString& verb) {
  SHELLEXECUTEINFOA info;
  std::memset(&info, 0, sizeof info);
  info.cbSize = 60;  // the structure of the oldest shells
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = static_cast<HWND>(platform::ActiveTopWindow());
  info.lpVerb = verb.IsEmpty() ? "Open" : verb.c_str();
  info.lpFile = path.c_str();
  info.nShow = SW_SHOWDEFAULT;
  if (!ShellExecuteExA(&info)) return SError::FromSystem(static_cast<int32_t>(GetLastError()));
  if (info.hProcess) CloseHandle(info.hProcess);
  return SError();
}

bool IsKeyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

SPoint CursorPosition() {
  POINT p;
  if (!GetCursorPos(&p)) return SPoint(0, 0);
  return SPoint(p.x, p.y);
}

}  // namespace slib
