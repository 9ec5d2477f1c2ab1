// A top-down 32-bit DIB section selected into a memory device context, for
// tests that draw through GDI and read the pixels back (Windows only).
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace ruvane::testing {

class ScopedDibSection {
 public:
  ScopedDibSection(int width, int height) : width_(width), height_(height) {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row y at y * width
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    section_ = dc_ ? CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    pixels_ = static_cast<uint32_t*>(bits);
    if (section_) previous_ = SelectObject(dc_, section_);
  }
  ~ScopedDibSection() {
    if (section_) {
      SelectObject(dc_, previous_);
      DeleteObject(section_);
    }
    if (dc_) DeleteDC(dc_);
  }
  ScopedDibSection(const ScopedDibSection&) = delete;
  ScopedDibSection& operator=(const ScopedDibSection&) = delete;

  bool IsValid() const { return pixels_ != nullptr; }
  HDC Dc() const { return dc_; }
  void Fill(uint32_t rgb) { std::fill(pixels_, pixels_ + width_ * height_, rgb); }
  // The pixel as 0xRRGGBB, after GDI finished drawing.
  uint32_t Pixel(int x, int y) const {
    GdiFlush();
    return pixels_[y * width_ + x] & 0xFFFFFFu;
  }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP section_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint32_t* pixels_ = nullptr;
};

}  // namespace ruvane::testing
