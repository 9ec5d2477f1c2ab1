// Runs the platform's open and save dialogs for an SFileDialog, with a hook
// that asks before accepting too many or too large files.
#include <windows.h>
#include <commdlg.h>

#include <algorithm>

#include "slib/message.h"
#include "slib/path.h"
#include "slib/platform.h"
#include "widgets/file_dialog.h"

namespace slib {
namespace {

// The hook receives the SFileDialog through lCustData at WM_INITDIALOG and keeps it in the hook
// window's user data. Messages that arrive before that find no dialog and are left to the
// platform.
UINT_PTR CALLBACK FileDialogHook(HWND hook, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(hook, GWLP_USERDATA, static_cast<LONG_PTR>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData));
    return 0;
  }
  auto* dialog = reinterpret_cast<SFileDialog*>(GetWindowLongPtrA(hook, GWLP_USERDATA));
  if (!dialog) return 0;
  if (message == WM_COMMAND) {
    dialog->Command(LOWORD(wParam));
    return 0;
  }
  if (message != WM_NOTIFY) return 0;
  auto* notice = reinterpret_cast<OFNOTIFYA*>(lParam);
  // Only the CDN_FILEOK of dialogs without the overwrite prompt, a flag FileDialogFlags sets for
  // save dialogs, is checked against maxFiles and maxSize.
  if (notice->hdr.code != CDN_FILEOK || (notice->lpOFN->Flags & OFN_OVERWRITEPROMPT)) return 0;
  SArray<SString> chosen = FileDialogChosenFiles(notice->lpOFN->lpstrFile, static_cast<int>(notice->lpOFN->nMaxFile));
  uint64_t largest = 0;
  for (const SString& file : chosen) largest = std::max(largest, FileSize(file));
  int warning = FileDialogWarning(chosen.Count(), largest, dialog->maxFiles, dialog->maxSize);
  // The choice goes through when there is no warning or when AskUser returns 1; otherwise it is
  // refused.
  if (warning == 0 || AskUser("warning", FileDialogWarningText(warning), "y") == 1) return 0;
  SetWindowLongPtrA(hook, DWLP_MSGRESULT, 1);  // keep the dialog open
  return 1;
}

}  // namespace

bool SFileDialog::Run(bool save) {
  std::string filterBuffer = FileDialogFilterBuffer(filters);
  // The OPENFILENAMEA points into these local buffers, so they must live until the platform call
  // returns; the name buffer's size matches nMaxFile.
  std::string nameBuffer = FileDialogNameBuffer(files);

  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = static_cast<HWND>(owner ? owner : platform::ActiveTopWindow());
  ofn.hInstance = GetModuleHandleA(nullptr);
  ofn.lpstrFilter = filterBuffer.data();
  ofn.nFilterIndex = static_cast<DWORD>(FileDialogFilterIndex(filterIndex, filters.Count()));
  ofn.lpstrFile = &nameBuffer[0];
  ofn.nMaxFile = kFileNameBufferSize;
  ofn.lpstrInitialDir = initialFolder.IsEmpty() ? nullptr : initialFolder.c_str();
  ofn.lpstrTitle = title.IsEmpty() ? nullptr : title.c_str();
  ofn.Flags = FileDialogFlags(*this, save);
  ofn.lCustData = reinterpret_cast<LPARAM>(this);
  ofn.lpfnHook = FileDialogHook;
  BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  // Cancelling leaves CommDlgExtendedError at 0, so the error is shown only when the platform
  // really fails.
  if (!chosen) {
    if (CommDlgExtendedError() != 0) ShowError(SError::Of("filedialog"));
    return false;
  }
  filterIndex = static_cast<int>(ofn.nFilterIndex);
  files = FileDialogChosenFiles(nameBuffer.data(), kFileNameBufferSize);
  // readOnly is updated only when the box was shown, so 0 keeps meaning hidden.
  if (readOnly != 0) readOnly = (ofn.Flags & OFN_READONLY) ? 1 : -1;
  return true;
}

}  // namespace slib
