// The window operations on real windows: the shape's region, styles and size,
// layered transparency, and sizing by the client area.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/window_shape.h"

namespace slib {
namespace {

// Owns one test window for the length of a test and destroys it on scope exit; the handle may be
// null, which the first test asserts against.
class PopupWindow {
 public:
  PopupWindow() {
    // The window starts at (50, 60) and 300 x 200, so later checks can tell that shaping keeps the
    // left edge and changes the size.
    hwnd_ = CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "shape", static_cast<DWORD>(0x80CA0000), 50, 60, 300, 200,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  ~PopupWindow() { DestroyWindow(hwnd_); }
  HWND Get() const { return hwnd_; }

 private:
  HWND hwnd_;
};

// A 24-bit image of w x h with a pure green border of the given width.
SBitmap GreenBordered(int w, int h, int border) {
  // Create returns an error value, so false means the bitmap was made.
  SBitmap image;
  EXPECT_FALSE(image.Create(w, h, false, 24));
  image.Fill(kShapeKeyColor);
  // For 200 x 150 with border 10 this is (10, 10, 190, 140), the only non-key pixels and so the
  // expected region box.
  const SRect inner(border, border, w - border, h - border);
  image.Fill(SColor(200, 40, 40), &inner);
  return image;
}

TEST(WindowShapeWin32Test, ShapesToTheNonGreenPixels) {
  PopupWindow window;
  ASSERT_TRUE(window.Get());
  EXPECT_EQ(SetWindowShape(window.Get(), GreenBordered(200, 150, 10), kShapeKeyIndex, kShapeKeyColor), 0);
  // GetWindowRgn copies into an existing region, so an empty one is made to receive it and deleted
  // afterwards.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(window.Get(), region), ERROR);
  RECT box;
  GetRgnBox(region, &box);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 10);
  EXPECT_EQ(box.right, 190);
  EXPECT_EQ(box.bottom, 140);
  // (5, 5) lies in the green border, which must be cut out of the region.
  EXPECT_FALSE(PtInRegion(region, 5, 5));
  EXPECT_TRUE(PtInRegion(region, 100, 75));
  DeleteObject(region);
  EXPECT_EQ(GetWindowLongA(window.Get(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  const SRect frame = GetWindowPosition(window.Get());
  // The whole window, not just the client area, is resized to the image's 200 x 150.
  EXPECT_EQ(frame.Width(), 200);
  EXPECT_EQ(frame.Height(), 150);
  EXPECT_EQ(frame.left, 50);

  // An image that is key colour only changes nothing; the empty image unshapes.
  SBitmap green;
  ASSERT_FALSE(green.Create(40, 30, false, 24));
  green.Fill(kShapeKeyColor);
  // With no non-key pixels there are no runs, so the call returns 1 and leaves the earlier size of
  // 200 in place.
  EXPECT_EQ(SetWindowShape(window.Get(), green, kShapeKeyIndex, kShapeKeyColor), 1);
  EXPECT_EQ(GetWindowPosition(window.Get()).Width(), 200);
  EXPECT_EQ(SetWindowShape(window.Get(), SBitmap(), kShapeKeyIndex, kShapeKeyColor), 0);
  region = CreateRectRgn(0, 0, 0, 0);
  // The empty image removes the region, so GetWindowRgn now reports ERROR.
  EXPECT_EQ(GetWindowRgn(window.Get(), region), ERROR);
  DeleteObject(region);
}

TEST(WindowShapeWin32Test, TransparencyAndGeometry) {
  PopupWindow window;
  SetTransparency(window.Get(), 240);
  EXPECT_TRUE(GetWindowLongA(window.Get(), GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  DWORD flags = 0;
  COLORREF key = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window.Get(), &key, &alpha, &flags));
  // 255 - 240 gives the alpha of 15.
  EXPECT_EQ(alpha, 15);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));

  // The frame and client edge are added around the requested size, so the client area comes out at
  // exactly 232 x 224.
  ResizeClientArea(window.Get(), 232, 224);
  RECT client;
  GetClientRect(window.Get(), &client);
  EXPECT_EQ(client.right, 232);
  EXPECT_EQ(client.bottom, 224);
  MoveWindowTo(window.Get(), SPoint(70, 80));
  const SRect frame = GetWindowPosition(window.Get());
  EXPECT_EQ(frame.left, 70);
  EXPECT_EQ(frame.top, 80);
}

}  // namespace
}  // namespace slib
