/*
 * Opens files through the shell and opens the program's help by trying the candidate files in
 * order. ShellOpen reports the system error when ShellExecuteEx fails. OpenHelp hands a .chm file
 * to HTML Help, a .hlp file to WinHelp and any other file to the shell.
 */
#include <windows.h>
#include <shellapi.h>

#include "slib/path.h"
#include "slib/platform.h"
#include "widgets/shell.h"

namespace slib {
namespace {

// HTML Help lives in hhctrl.ocx, looked up when a .chm file is opened.
bool OpenHtmlHelp(HWND owner, const SString& path, int context) {
  using HtmlHelp = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
  HMODULE library = LoadLibraryA("hhctrl.ocx");
  auto htmlHelp =
      library ? reinterpret_cast<HtmlHelp>(reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpA"))) : nullptr;
  // A missing library or entry point makes the .chm attempt fail, without falling through to the
  // later candidates.
  if (!htmlHelp) return false;
  const UINT command = context ? 0x000F /* HH_HELP_CONTEXT */ : 0x0000 /* HH_DISPLAY_TOPIC */;
  htmlHelp(owner, path.c_str(), command, static_cast<DWORD_PTR>(context));
  return true;
}

}  // namespace

SError ShellOpen(const SString& path, const SString& verb) {
  SHELLEXECUTEINFOA info = {};
  info.cbSize = 60;  // the structure of the oldest shells
  // NOCLOSEPROCESS may return a process handle, which is closed straight away because nothing
  // waits on it.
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
  const SArray<SString> candidates = HelpFileCandidates(ModuleFile());
  for (int i = 0; i < candidates.Count(); ++i) {
    const SString& path = candidates[i];
    if (!IsFile(path)) continue;
    // The first two candidates are the .chm and the .hlp file.
    if (i == 0) return OpenHtmlHelp(window, path, context);
    // WinHelp's result is returned as it is, so a failed .hlp open does not go on to the later
    // candidates.
    if (i == 1) return WinHelpA(window, path.c_str(), context ? HELP_CONTEXT : HELP_CONTENTS, static_cast<ULONG_PTR>(context));
    const SString folder = PathParts(path, "dp");
    // ShellExecuteA reports success with a value above 32; any other value moves on to the next
    // candidate.
    if (reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, nullptr, path.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL)) > 32)
      return true;
  }
  return false;
}

}  // namespace slib
