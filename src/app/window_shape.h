// Window-level features of the calendar window: the shape cut from the
// background image, whole-window transparency, and moving and sizing by the
// client area. The run-length walk over the image is portable; the window
// calls are in window_shape_win32.cpp.
#pragma once

#include <vector>

#include "slib/color.h"
#include "slib/geometry.h"
#include "view/bitmap.h"

namespace slib {

// The shape's key: pure green, or palette index 0 for images of 8 bits or fewer.
constexpr SColor kShapeKeyColor{0, 255, 0};
constexpr int kShapeKeyIndex = 0;

// The rows' runs of non-key pixels as one-pixel-high rectangles, top row
// first, left to right. Images of at most 8 bits per pixel compare the
// palette index with keyIndex, the others the colour with keyColor.
std::vector<SRect> ShapeRuns(const SBitmap& image, int keyIndex, SColor keyColor);

// Cuts the window to the image's non-key pixels, drops caption and sizing
// frame and sizes it to the image; an empty image removes the shape. 0 when
// a shape was applied or removed, 1 when nothing was done (no window, an
// image with no side or no pixel outside the key).
int SetWindowShape(void* window, const SBitmap& image, int keyIndex, SColor keyColor);
// Makes the window layered with alpha 255 - transparency; nothing where the
// system lacks layered windows.
void SetTransparency(void* window, int transparency);
// Sizes the window so that its client area is width x height.
void ResizeClientArea(void* window, int width, int height);
// Moves the window's top left to a screen point, keeping size and z-order.
void MoveWindowTo(void* window, SPoint point);
// The window rectangle in screen coordinates.
SRect GetWindowPosition(void* window);

}  // namespace slib
