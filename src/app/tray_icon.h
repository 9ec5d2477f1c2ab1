// STaskTrayIcon: the calendar's icon in the notification area (the task
// tray), registered as icon 1 of its window with a private callback message.
// The Win32 calls are in tray_icon_win32.cpp; the tooltip rule is portable.
#pragma once

#include "slib/string.h"

namespace slib {

// The tooltip as it is registered: tooltip (or title when it is empty)
// trimmed and cut to the first 63 bytes of the 64-byte tooltip buffer. A
// double-byte character may be split at the cut, as the buffer allows.
SString TrayTooltipText(const SString& tooltip, const SString& title);

class STaskTrayIcon {
 public:
  STaskTrayIcon() = default;
  STaskTrayIcon(const STaskTrayIcon&) = delete;
  STaskTrayIcon& operator=(const STaskTrayIcon&) = delete;
  // Removes the icon when it is added.
  ~STaskTrayIcon();

  // The window that gets the callback messages (none: the active top-level
  // window at the time of adding), the icon (none: the window class's small
  // icon) and the tooltip (empty: the application title).
  void SetWindow(void* window) { window_ = window; }
  void SetIcon(void* icon) { icon_ = icon; }
  void SetTooltip(const SString& tooltip) { tooltip_ = tooltip; }
  // Stores the message; an added icon is updated in place.
  void SetCallbackMessage(unsigned message);

  // Registers the icon; nothing without a window or an icon. False when the
  // shell refused.
  bool Add();
  // Unregisters an added icon; false when it was not added or the shell refused.
  bool Remove();
  bool IsAdded() const { return addedTo_ != nullptr; }

 private:
  void* window_ = nullptr;
  void* icon_ = nullptr;
  SString tooltip_;
  unsigned callbackMessage_ = 0;
  void* addedTo_ = nullptr;
};

}  // namespace slib
