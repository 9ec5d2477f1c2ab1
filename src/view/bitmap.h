// SBitmap: a pixel buffer laid out as a Windows device-independent bitmap
// (rows bottom-up, each padded to a multiple of 4 bytes, behind a
// BITMAPINFOHEADER and its palette), so that it can be shown as it is, and
// the drawing operations of the calendar view.
//
// Pixel formats (the positive codes are the BMP bit counts):
//   1, 4, 8      palette indices (the leftmost pixel in the high bits); writes are ignored
//   -1, -4, -8   the same with a grey palette; -4 and -8 store the grey level of a colour
//   24           blue, green, red
//   32           blue, green, red, alpha (alpha = 255 - transparency)
//   15, 16       5-5-5 bits red, green, blue (16 is what BMP files call 16 bits)
//   -16          5-6-5 bits red, green, blue
//   48, 64       16 bits per channel: blue, green, red (and alpha)
// Coordinates wrap around: x is taken modulo the width and y modulo the
// height, so callers clip before drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slib/color.h"
#include "slib/error.h"
#include "slib/geometry.h"
#include "slib/string.h"

namespace slib {

class SBitmap;

// Where SBitmap::Draw shows pixels: a platform device context (HDC), or,
// where there is none (rendering on Linux, tests), a bitmap that stands for
// the whole client area.
class SDrawTarget {
 public:
  static SDrawTarget Device(void* deviceContext) { return SDrawTarget(deviceContext, nullptr); }
  SDrawTarget(SBitmap& client) : client_(&client) {}  // NOLINT: a bitmap is a target as it is

  void* DeviceContext() const { return device_; }
  SBitmap* Client() const { return client_; }

 private:
  SDrawTarget(void* device, SBitmap* client) : device_(device), client_(client) {}
  void* device_ = nullptr;
  SBitmap* client_ = nullptr;
};

class SBitmap {
 public:
  static constexpr int kMaxSide = 12000;
  static constexpr int kInfoHeaderSize = 40;

  // Whether code is one of the pixel formats above.
  static bool IsFormat(int code);

  // Makes the bitmap width x height in a format; nothing happens when it is
  // that already. With keep, the pixels the old and new bitmaps share are
  // carried over (converted). A side outside 0..kMaxSide or an unknown
  // format gives "InvalidArgument", a lack of memory "memory_alloc"; both
  // leave the empty bitmap. A side of 0 gives the empty bitmap.
  SError Create(int width, int height, bool keep, int format);
  void Release();

  bool IsEmpty() const { return pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Format() const { return format_; }
  SSquare GetSize() const { return SSquare(width_, height_); }
  SRect GetRect() const { return SRect(0, 0, width_, height_); }

  // Formats of 8 bits or fewer have 2^bits entries (indices wrap around).
  int PaletteSize() const { return paletteSize_; }
  SColor GetPaletteEntry(int i) const;
  void SetPaletteEntry(int i, SColor color);

  // Pixels per metre, as a BMP file gives them.
  int32_t XResolution() const { return xResolution_; }
  int32_t YResolution() const { return yResolution_; }
  void SetResolution(int32_t x, int32_t y);

  SColor GetPixel(int x, int y) const;
  // The palette index of a pixel of a format of 8 bits or fewer (0 for the
  // others and the empty bitmap).
  int GetPixelIndex(int x, int y) const;
  // Stores without blending.
  void SetPixel(int x, int y, SColor color);
  // Lays the colour over the pixel.
  void BlendPixel(int x, int y, SColor color);

  // Stores the colour into every pixel inside clip (null: all).
  void Fill(SColor color, const SRect* clip = nullptr);
  // Blends the colour over rect within the bitmap and clip.
  void FillRect(const SRect& rect, SColor color, const SRect* clip = nullptr);
  // A 1-pixel border of rect, blended: the top row, the left and right
  // columns between the corner rows, the bottom row.
  void FrameRect(const SRect& rect, SColor color, const SRect* clip = nullptr);
  // Stores the pixels of the line from a to b, both ends included, within
  // the bitmap and clip.
  void Line(SPoint a, SPoint b, const SRect* clip, SColor color);

  // Lays source, placed at offset, over this bitmap: pixels of the key
  // colour are skipped, opacity (0..255) weakens the rest, partly
  // transparent ones are blended. Equal byte formats without alpha, at
  // opacity 255 and without a key, are copied row by row.
  void Blit(const SBitmap& source, SPoint offset, int opacity = 255, const SColor* key = nullptr,
            const SRect* clip = nullptr);
  // Copies source, placed at offset, converting its pixels into this format
  // (rows as bytes when the formats are equal).
  void Copy(const SBitmap& source, SPoint offset, const SRect* clip = nullptr);
  // Shows the bitmap at offset, within clip: on a device context with
  // SetDIBitsToDevice (a failure gives the system's error), or into a client
  // bitmap by Copy.
  SError Draw(SDrawTarget target, SPoint offset, const SRect* clip = nullptr) const;

  // Reads an uncompressed BMP file. Errors: "InvalidData" (not a BMP),
  // "UnacceptableVersion" (old header or compressed), "memory_alloc" (the
  // bitmap cannot be made), "taillostdata" (cut short). Any error leaves
  // the empty bitmap.
  SError LoadBmp(const SString& path);
  SError LoadBmpBytes(const char* first, const char* last);
  // The bitmap as the bytes of a BMP file (empty for the empty bitmap).
  std::string ToBmpFile() const;

  // The rows as they lie in memory (the last row first) and the header
  // with the palette, as the platform takes them.
  const uint8_t* Bits() const { return pixels_.data(); }
  const uint8_t* Info() const { return info_.data(); }
  int Stride() const { return stride_; }

 private:
  static int BitsPerPixel(int format);
  uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(stride_); }
  const uint8_t* Row(int y) const {
    return pixels_.data() + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(stride_);
  }
  // Raw pixel values of in-range coordinates.
  uint64_t Raw(int x, int y) const;
  void SetRaw(int x, int y, uint64_t value);
  SColor Decode(uint64_t raw) const;
  // The raw value of a colour; false where writes are ignored.
  bool Encode(SColor color, uint64_t& raw) const;
  // The part of this bitmap that source covers at offset, within clip.
  SRect Cover(const SBitmap& source, SPoint offset, const SRect* clip) const;
  void CopyRowBytes(const SBitmap& source, SPoint offset, const SRect& area);
  void WriteHeader();

  int width_ = 0;
  int height_ = 0;
  int format_ = 0;
  int bits_ = 0;
  int stride_ = 0;
  int paletteSize_ = 0;
  int32_t xResolution_ = 0;
  int32_t yResolution_ = 0;
  std::vector<uint8_t> info_;    // BITMAPINFOHEADER and palette
  std::vector<uint8_t> pixels_;  // rows, bottom-up
};

}  // namespace slib
