// SModalDialog: the base of the program's dialogs. It opens an empty modal
// dialog from a template made in memory and hands the dialog's messages to
// virtual operations; subclasses create their controls in Initialise and
// take their values back in Destroyed. Windows only.
#pragma once

#include <cstdint>

#include "slib/string.h"

namespace slib {

class SModalDialog {
 public:
  SModalDialog() = default;
  virtual ~SModalDialog() = default;
  SModalDialog(const SModalDialog&) = delete;
  SModalDialog& operator=(const SModalDialog&) = delete;

  // WM_INITDIALOG, after the window is known and the caption set.
  virtual void Initialise() {}
  // WM_DESTROY, while the controls still exist.
  virtual void Destroyed() {}
  // WM_COMMAND with the control id (the low word).
  virtual void Command(int id) { (void)id; }
  // WM_NOTIFY with the control id and the notification code.
  virtual void Notify(int id, int code) {
    (void)id;
    (void)code;
  }
  // WM_CLOSE and WM_TIMER; non-zero when handled.
  virtual intptr_t Message(void* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
    (void)window, (void)message, (void)wParam, (void)lParam;
    return 0;
  }

  void SetTitle(const SString& title);
  const SString& Title() const { return title_; }
  // Opens the dialog of width x height dialog units (each kept within
  // 32..256) and returns the value given to End: 0 when closed by the close
  // box or when the template cannot be made, -1 when the platform cannot
  // create the dialog.
  int Run(int width, int height);
  // Closes the open dialog with a result.
  void End(int result);
  void* Window() const { return window_; }
  // Grows the open dialog, centred where it was, so that its client area
  // holds at least width x height pixels (the dialog units of the system
  // font may make it smaller than the pixel layout of its controls).
  void FitClient(int width, int height);
  // Gives the keyboard focus to a control of the open dialog.
  void Focus(void* control);

  // The owner window; none means the active top-level window.
  void* owner = nullptr;

 private:
  friend struct SModalDialogProcedure;  // the platform's dialog procedure

  void* window_ = nullptr;
  SString title_;
};

}  // namespace slib
