// STaskTrayIcon on Shell_NotifyIconA, with the 88-byte NOTIFYICONDATAA of the
// oldest shells (a 64-byte tooltip) and icon identifier 1.
#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "app/tray_icon.h"
#include "slib/message.h"

namespace slib {
namespace {

constexpr DWORD kNotifyIconDataSize = 88;
constexpr UINT kIconId = 1;

// Zeroed, so unused fields and the tooltip's terminator are 0. The shell knows the icon by hWnd
// and uID, which every call repeats.
NOTIFYICONDATAA IconData(HWND window) {
  NOTIFYICONDATAA data;
  std::memset(&data, 0, sizeof data);
  data.cbSize = kNotifyIconDataSize;
  data.hWnd = window;
  data.uID = kIconId;
  return data;
}

// Climbs the parent chain from the active window up to its top-level window.
HWND ActiveTopWindow() {
  HWND w = GetActiveWindow();
  while (w && GetParent(w)) w = GetParent(w);
  return w;
}

}  // namespace

STaskTrayIcon::~STaskTrayIcon() {
  if (IsAdded()) Remove();
}

void STaskTrayIcon::SetCallbackMessage(unsigned message) {
  callbackMessage_ = message;
  if (!IsAdded()) return;
  // The change is made under the window the icon was added to, which SetWindow may have changed
  // since.
  NOTIFYICONDATAA data = IconData(static_cast<HWND>(addedTo_));
  data.uFlags = NIF_MESSAGE;
  data.uCallbackMessage = message;
  Shell_NotifyIconA(NIM_MODIFY, &data);
}

bool STaskTrayIcon::Add() {
  HWND window = window_ ? static_cast<HWND>(window_) : ActiveTopWindow();
  if (!window) return false;
  HICON icon = icon_ ? static_cast<HICON>(icon_) : reinterpret_cast<HICON>(GetClassLongA(window, GCL_HICONSM));
  if (!icon) return false;
  NOTIFYICONDATAA data = IconData(window);
  data.uFlags = NIF_MESSAGE | NIF_ICON;
  data.uCallbackMessage = callbackMessage_;
  data.hIcon = icon;
  const SString tip = TrayTooltipText(tooltip_, GetApplicationTitle());
  if (!tip.IsEmpty()) {
    data.uFlags |= NIF_TIP;
    // The tip is copied without a terminator; it is at most 63 bytes, and the zeroed buffer
    // supplies the 64th.
    std::memcpy(data.szTip, tip.c_str(), static_cast<size_t>(tip.Length()));
  }
  // The window is remembered only when the shell accepts, and IsAdded and the later calls rely on
  // it.
  addedTo_ = Shell_NotifyIconA(NIM_ADD, &data) ? window : nullptr;
  return IsAdded();
}

bool STaskTrayIcon::Remove() {
  if (!IsAdded()) return false;
  NOTIFYICONDATAA data = IconData(static_cast<HWND>(addedTo_));
  const bool removed = Shell_NotifyIconA(NIM_DELETE, &data) != FALSE;
  // After a refused delete the icon still counts as added.
  if (removed) addedTo_ = nullptr;
  return removed;
}

}  // namespace slib
