// Acts on a modal dialog while it is open: a thread timer finds the
// dialog window of the thread and hands it to the action, which usually
// ends with a click on a button (Windows only).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace ruvane::testing {

class WhileOpen {
 public:
  explicit WhileOpen(std::function<void(HWND dialog)> action) {
    Action() = std::move(action);
    timer_ = SetTimer(nullptr, 0, 30, &WhileOpen::Tick);
  }
  ~WhileOpen() {
    KillTimer(nullptr, timer_);
    Action() = nullptr;
  }
  WhileOpen(const WhileOpen&) = delete;
  WhileOpen& operator=(const WhileOpen&) = delete;

  // A control's class name, style and text.
  static std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
  }
  static std::string TextOf(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
  }
  static void Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

 private:
  static std::function<void(HWND)>& Action() {
    static std::function<void(HWND)> action;
    return action;
  }
  static BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    if (ClassOf(window) == "#32770" && IsWindowVisible(window)) {
      *reinterpret_cast<HWND*>(found) = window;
      return FALSE;
    }
    return TRUE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &WhileOpen::FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || !Action()) return;
    auto action = std::move(Action());
    Action() = nullptr;  // once
    action(dialog);
  }
  UINT_PTR timer_ = 0;
};

}  // namespace ruvane::testing
