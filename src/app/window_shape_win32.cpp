// The window shape as a region of the image's runs, layered transparency,
// and moving and sizing the window.
#include <windows.h>

#include "app/window_shape.h"

namespace slib {

int SetWindowShape(void* window, const SBitmap& image, int keyIndex, SColor keyColor) {
  HWND hwnd = static_cast<HWND>(window);
  if (image.IsEmpty()) {
    SetWindowRgn(hwnd, nullptr, TRUE);
    return 0;
  }
  const int w = image.Width(), h = image.Height();
  if (!hwnd || w == 0 || h == 0) return 1;
  const std::vector<SRect> runs = ShapeRuns(image, keyIndex, keyColor);
  if (runs.empty()) return 1;
  // The region starts as one pixel just outside the image, so that every run
  // is added with RGN_OR, and loses it at the end.
  HRGN region = CreateRectRgn(w, h, w + 1, h + 1);
  for (const SRect& r : runs) {
    HRGN run = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    CombineRgn(region, region, run, RGN_OR);
    DeleteObject(run);
  }
  HRGN outside = CreateRectRgn(w, h, w + 1, h + 1);
  CombineRgn(region, region, outside, RGN_DIFF);
  DeleteObject(outside);
  SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) & ~(WS_CAPTION | WS_THICKFRAME));
  RECT frame;
  GetWindowRect(hwnd, &frame);
  MoveWindow(hwnd, frame.left, frame.top, w, h, TRUE);
  SetWindowRgn(hwnd, region, TRUE);  // the window owns the region from here
  HDC dc = GetDC(hwnd);
  image.Draw(SDrawTarget::Device(dc), SPoint(0, 0));
  ReleaseDC(hwnd, dc);
  return 0;
}

void SetTransparency(void* window, int transparency) {
  using SetLayered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
  HMODULE user32 = LoadLibraryA("user32.dll");
  if (!user32) return;
  auto setLayered = reinterpret_cast<SetLayered>(reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
  if (setLayered) {
    HWND hwnd = static_cast<HWND>(window);
    SetWindowLongA(hwnd, GWL_EXSTYLE, GetWindowLongA(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    setLayered(hwnd, 0, static_cast<BYTE>(255 - transparency), LWA_ALPHA);
  }
  FreeLibrary(user32);
}

void ResizeClientArea(void* window, int width, int height) {
  HWND hwnd = static_cast<HWND>(window);
  RECT r{0, 0, width, height};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), GetMenu(hwnd) != nullptr,
                     static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
  SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOMOVE);
}

void MoveWindowTo(void* window, SPoint point) {
  SetWindowPos(static_cast<HWND>(window), nullptr, point.x, point.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOREDRAW);
}

SRect GetWindowPosition(void* window) {
  RECT r{};
  GetWindowRect(static_cast<HWND>(window), &r);
  return SRect(r.left, r.top, r.right, r.bottom);
}

}  // namespace slib
