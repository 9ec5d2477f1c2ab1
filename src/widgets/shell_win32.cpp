#include <windows.h>
#include <htmlhelp.h>
#include <shellapi.h>

#include "slib/path.h"
#include "slib/platform.h"
#include "widgets/shell.h"

namespace slib {

SError ShellOpen(const SString& path, const SString& verb) {
  SHELLEXECUTEINFOA info = {};
  info.cbSize = 60;
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = static_cast<HWND>(platform::ActiveTopWindow());
  info.lpVerb = verb.IsEmpty() ? "Open" : verb.c_str();
  info.lpFile = path.c_str();
  info.nShow = SW_SHOWDEFAULT;
  if (!ShellExecuteExA(&info)) return SError::FromSystem(static_cast<int32_t>(GetLastError()));
  if (info.hProcess) CloseHandle(info.hProcess);
  return SError();
}

bool OpenHelp(void* owner, int context) {
  HWND window = static_cast<HWND>(owner);
  for (const SString& path : HelpFileCandidates(ModuleFile())) {
    if (!IsFile(path)) continue;
    SString extension = PathParts(path, "e");
    if (extension == SString(".chm")) {
      return HtmlHelpA(window, path.c_str(), context ? HH_HELP_CONTEXT : HH_DISPLAY_TOPIC,
                       static_cast<DWORD_PTR>(context)) != nullptr;
    }
    if (extension == SString(".hlp"))
      return WinHelpA(window, path.c_str(), context ? HELP_CONTEXT : HELP_CONTENTS, static_cast<ULONG_PTR>(context));
    SString folder = PathParts(path, "dp");
    return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, nullptr, path.c_str(), nullptr, folder.c_str(),
                                                   SW_SHOWNORMAL)) > 32;
  }
  return false;
}

}  // namespace slib
