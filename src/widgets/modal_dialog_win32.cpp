// The dialog procedure shared by every SModalDialog and the modal run.
#include <windows.h>

#include <algorithm>

#include "slib/platform.h"
#include "widgets/dialog_template.h"
#include "widgets/modal_dialog.h"

namespace slib {

struct SModalDialogProcedure {
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

void SModalDialog::SetTitle(const SString& title) {
  title_ = title;
  if (window_) SetWindowTextA(static_cast<HWND>(window_), title.c_str());
}

// The dialog object is passed to the procedure as the creation parameter. The call returns only
// once the dialog has ended, giving the value passed to End, or -1 when creation fails.
int SModalDialog::Run(int width, int height) {
  std::vector<uint8_t> bytes = BuildDialogTemplate(title_, width, height);
  if (bytes.empty()) return 0;
  // The platform wants the template DWORD-aligned.
  std::vector<DWORD> aligned((bytes.size() + 3) / 4);
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(aligned.data()));
  HWND ownerWindow = static_cast<HWND>(owner ? owner : platform::ActiveTopWindow());
  INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(aligned.data()),
                                           ownerWindow, &SModalDialogProcedure::Procedure,
                                           reinterpret_cast<LPARAM>(this));
  return static_cast<int>(result);
}

void SModalDialog::End(int result) {
  // Does nothing when no dialog is open, because window_ is cleared on WM_DESTROY.
  if (window_) EndDialog(static_cast<HWND>(window_), result);
}

void SModalDialog::FitClient(int width, int height) {
  HWND window = static_cast<HWND>(window_);
  RECT client;
  if (!window || !GetClientRect(window, &client)) return;
  // Client rectangles start at 0,0, so right and bottom give the size. With a 300x200 client and a
  // 320x200 request, dx is 20, and the window moves 10 to the left and grows by 20.
  int dx = std::max(0, width - static_cast<int>(client.right));
  int dy = std::max(0, height - static_cast<int>(client.bottom));
  if (dx == 0 && dy == 0) return;
  RECT frame;
  GetWindowRect(window, &frame);
  SetWindowPos(window, nullptr, frame.left - dx / 2, frame.top - dy / 2, frame.right - frame.left + dx,
               frame.bottom - frame.top + dy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SModalDialog::Focus(void* control) {
  if (window_ && control) SetFocus(static_cast<HWND>(control));
}

INT_PTR CALLBACK SModalDialogProcedure::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<SModalDialog*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, lParam);
    dialog->window_ = window;
    if (!dialog->title_.IsEmpty()) SetWindowTextA(window, dialog->title_.c_str());
    dialog->Initialise();
    // A control focused by Initialise keeps the focus.
    HWND focus = GetFocus();
    // Returning 1 lets the platform give the focus to the first control instead.
    return focus && IsChild(window, focus) ? 0 : 1;
  }
  auto* dialog = reinterpret_cast<SModalDialog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!dialog) return 0;
  switch (message) {
    case WM_DESTROY:
      dialog->Destroyed();
      // Clearing both the pointer and the user data makes End a no-op, and any message after
      // destruction finds no dialog and returns 0.
      dialog->window_ = nullptr;
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      return 0;
    case WM_CLOSE:
      // The close box ends the dialog with 0 unless Message reports that it handled WM_CLOSE.
      if (!dialog->Message(window, message, wParam, lParam)) dialog->End(0);
      return 1;
    case WM_COMMAND:
      dialog->Command(LOWORD(wParam));
      return 1;
    case WM_NOTIFY:
      // The control id is taken from wParam and the notification code from the NMHDR.
      dialog->Notify(static_cast<int>(wParam), static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code));
      return 0;
    case WM_TIMER:
      return dialog->Message(window, message, wParam, lParam);
    default:
      return 0;
  }
}

}  // namespace slib
