/*
 * Holds a device-independent bitmap: info_ is a header followed by the palette, and pixels_ holds
 * rows of stride_ bytes each. Create sets the size and format and writes the header last, and
 * SetResolution rewrites it. Pixel access goes from packed values (Raw, SetRaw) to colours
 * (Decode, Encode). The drawing operations clip through Clipped or Cover, then either copy bytes
 * when the formats allow it or encode and blend pixel by pixel. Draw copies into a client bitmap
 * or hands Bits and Info to the platform. Negative format codes carry a grey palette or, for -16,
 * 5-6-5 packing.
 */
#include "view/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "slib/array.h"
#include "slib/platform_glyphs.h"

namespace slib {
namespace {

// Within -8..8 the valid codes are 1, 4, 8, -1, -4 and -8, and their palettes hold 1 << bits
// entries: 2, 16 or 256.
bool HasPalette(int format) { return format >= -8 && format <= 8; }

// 5 or 6 bits widened to 8.
uint8_t Widen5(uint64_t v) { return static_cast<uint8_t>(((v & 31) << 3) | ((v & 31) >> 2)); }
// The top bits are repeated into the low ones so that the largest value maps to 255: 31 gives 248
// | 7, and 63 gives 252 | 3.
uint8_t Widen6(uint64_t v) { return static_cast<uint8_t>(((v & 63) << 2) | ((v & 63) >> 4)); }

// Rec. 709 luma in 15-bit fixed point.
uint8_t GreyLevel(SColor c) { return static_cast<uint8_t>((c.green * 23434 + c.red * 6969 + c.blue * 2365) >> 15); }

// Writes the low byte first, as the header fields are little-endian.
void PutLittleEndian(uint8_t* p, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// The area of rect inside the bitmap and the clip.
SRect Clipped(const SRect& rect, const SRect& bounds, const SRect* clip) {
  SRect area = rect.Intersect(bounds);
  return clip ? area.Intersect(*clip) : area;
}

}  // namespace

// Both 15 and -16 are stored in 16 bits, and 0 marks an unknown code, which IsFormat relies on.
int SBitmap::BitsPerPixel(int format) {
  switch (format) {
    case 1: case -1: return 1;
    case 4: case -4: return 4;
    case 8: case -8: return 8;
    case 15: case 16: case -16: return 16;
    case 24: return 24;
    case 32: return 32;
    case 48: return 48;
    case 64: return 64;
    default: return 0;
  }
}

bool SBitmap::IsFormat(int code) { return BitsPerPixel(code) != 0; }

SError SBitmap::Create(int width, int height, bool keep, int format) {
  // The same size and format on a non-empty bitmap returns at once, leaving pixels and palette
  // untouched whatever keep says.
  if (width == width_ && height == height_ && format == format_ && !IsEmpty()) return SError();
  // An invalid request releases the bitmap before it returns the error, so the old contents are
  // lost.
  if (width < 0 || width > kMaxSide || height < 0 || height > kMaxSide || !IsFormat(format)) {
    Release();
    return SError::Of("InvalidArgument");
  }
  // A zero side gives an empty bitmap and no error.
  if (width == 0 || height == 0) {
    Release();
    return SError();
  }
  // The new bitmap is built beside the old one and moved in at the end, so keep can still read the
  // old pixels.
  SBitmap made;
  made.width_ = width;
  made.height_ = height;
  made.format_ = format;
  made.bits_ = BitsPerPixel(format);
  // Rows are padded to a multiple of 4 bytes: a width of 3 at 24 bits gives (72 + 31) / 32 * 4 =
  // 12, and a width of 5 at 1 bit gives 4.
  made.stride_ = (width * made.bits_ + 31) / 32 * 4;
  made.paletteSize_ = HasPalette(format) ? 1 << made.bits_ : 0;
  try {
    // Each palette entry takes 4 bytes after the header; both buffers start zeroed.
    made.info_.assign(kInfoHeaderSize + 4 * static_cast<size_t>(made.paletteSize_), 0);
    made.pixels_.assign(static_cast<size_t>(made.stride_) * static_cast<size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    // On allocation failure this bitmap is released as well, not left as it was.
    Release();
    return SError::Of("memory_alloc");
  }
  if (format < 0 && made.paletteSize_ > 0) {
    // The step is 255, 17 or 1 for 2, 16 or 256 entries, so the ramp always ends at white.
    const int step = 255 / (made.paletteSize_ - 1);
    for (int i = 0; i < made.paletteSize_; ++i) {
      const auto level = static_cast<uint8_t>(i * step);
      made.SetPaletteEntry(i, SColor(level, level, level));
    }
  }
  // keep carries over the resolution and, only for an unchanged format, the palette, which
  // replaces the grey ramp. The pixels go to the top-left through Copy, which crops or converts,
  // and any uncovered area stays zero.
  if (keep && !IsEmpty()) {
    made.xResolution_ = xResolution_;
    made.yResolution_ = yResolution_;
    if (made.format_ == format_) std::copy(info_.begin() + kInfoHeaderSize, info_.end(), made.info_.begin() + kInfoHeaderSize);
    made.Copy(*this, SPoint());
  }
  // The header is written last because it records the final pixel size and the copied resolution.
  made.WriteHeader();
  *this = std::move(made);
  return SError();
}

void SBitmap::Release() { *this = SBitmap(); }

// The fields follow the BITMAPINFOHEADER layout: size, width, height, one plane, bit count,
// compression, image size, two resolutions, colours used and important colours.
void SBitmap::WriteHeader() {
  uint8_t* h = info_.data();
  const int dibBits = bits_;
  PutLittleEndian(h, kInfoHeaderSize, 4);
  PutLittleEndian(h + 4, static_cast<uint32_t>(width_), 4);
  PutLittleEndian(h + 8, static_cast<uint32_t>(height_), 4);
  PutLittleEndian(h + 12, 1, 2);
  PutLittleEndian(h + 14, static_cast<uint32_t>(dibBits), 2);
  PutLittleEndian(h + 16, 0, 4);  // BI_RGB
  // The image size is the whole buffer, stride times height, padding included.
  PutLittleEndian(h + 20, static_cast<uint32_t>(pixels_.size()), 4);
  PutLittleEndian(h + 24, static_cast<uint32_t>(xResolution_), 4);
  PutLittleEndian(h + 28, static_cast<uint32_t>(yResolution_), 4);
  PutLittleEndian(h + 32, static_cast<uint32_t>(paletteSize_), 4);
  PutLittleEndian(h + 36, 0, 4);
}

void SBitmap::SetResolution(int32_t x, int32_t y) {
  xResolution_ = x;
  yResolution_ = y;
  // An empty bitmap has no header to rewrite.
  if (!IsEmpty()) WriteHeader();
}

SColor SBitmap::GetPaletteEntry(int i) const {
  if (paletteSize_ == 0) return SColor();
  // Entries are stored blue, green, red, reserved, which is why red is read from byte 2. Without a
  // palette the result is the default colour.
  const uint8_t* e = info_.data() + kInfoHeaderSize + 4 * WrapIndex(i, paletteSize_);
  return SColor(e[2], e[1], e[0]);
}

void SBitmap::SetPaletteEntry(int i, SColor color) {
  if (paletteSize_ == 0) return;
  uint8_t* e = info_.data() + kInfoHeaderSize + 4 * WrapIndex(i, paletteSize_);
  e[0] = color.blue;
  e[1] = color.green;
  e[2] = color.red;
  e[3] = 0;  // a palette entry is always opaque
}

uint64_t SBitmap::Raw(int x, int y) const {
  const uint8_t* row = Row(y);
  // Sub-byte pixels are packed from the high bit down: at 4 bits, x = 2 gives bit 8 and shift 4,
  // the high nibble of byte 1, and x = 3 gives shift 0.
  if (bits_ < 8) {
    const int bit = x * bits_;
    const int shift = 8 - bits_ - bit % 8;
    return (row[bit / 8] >> shift) & ((1u << bits_) - 1);
  }
  const int bytes = bits_ / 8;
  const uint8_t* p = row + static_cast<size_t>(x) * static_cast<size_t>(bytes);
  uint64_t value = 0;
  // Wider pixels are read little-endian, so the bytes b, g, r of a 24-bit pixel give 0xRRGGBB.
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

void SBitmap::SetRaw(int x, int y, uint64_t value) {
  uint8_t* row = Row(y);
  if (bits_ < 8) {
    const int bit = x * bits_;
    const int shift = 8 - bits_ - bit % 8;
    // The mask covers only this pixel's bits, so the neighbouring pixels in the same byte are
    // kept.
    const unsigned mask = ((1u << bits_) - 1) << shift;
    uint8_t& byte = row[bit / 8];
    byte = static_cast<uint8_t>((byte & ~mask) | ((static_cast<unsigned>(value) << shift) & mask));
    return;
  }
  const int bytes = bits_ / 8;
  uint8_t* p = row + static_cast<size_t>(x) * static_cast<size_t>(bytes);
  // Only bits_ / 8 low bytes are written, and any higher bits of value are dropped.
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

SColor SBitmap::Decode(uint64_t raw) const {
  auto byte = [raw](int i) { return static_cast<uint8_t>(raw >> (8 * i)); };
  // word(i) takes the high byte of 16-bit channel i, which undoes the * 257 in Encode: 65535 gives
  // 255.
  auto word = [raw](int i) { return static_cast<uint8_t>(raw >> (16 * i + 8)); };
  switch (format_) {
    case 24: return SColor(byte(2), byte(1), byte(0));
    // Stored alpha becomes transparency, so alpha 255 is transparency 0.
    case 32: return SColor(byte(2), byte(1), byte(0), static_cast<uint8_t>(255 - byte(3)));
    // 15 and 16 unpack as 5-5-5 with red at bit 10, and -16 as 5-6-5 with red at bit 11.
    case 15: case 16: return SColor(Widen5(raw >> 10), Widen5(raw >> 5), Widen5(raw));
    case -16: return SColor(Widen5(raw >> 11), Widen6(raw >> 5), Widen5(raw));
    case 48: return SColor(word(2), word(1), word(0));
    case 64: return SColor(word(2), word(1), word(0), static_cast<uint8_t>(255 - word(3)));
    // Palette formats return the entry at the stored index.
    default: return GetPaletteEntry(static_cast<int>(raw));
  }
}

bool SBitmap::Encode(SColor c, uint64_t& raw) const {
  // Multiplying by 257 spreads a byte over 16 bits: 255 becomes 65535 and 128 becomes 32896.
  auto wide = [](uint8_t v) { return uint64_t{v} * 257; };
  const uint8_t alpha = static_cast<uint8_t>(255 - c.transparency);
  switch (format_) {
    // The grey weights sum to 32768, so white gives 255, and the index equals the level, matching
    // the step-1 ramp that Create builds for -8.
    case -8: raw = GreyLevel(c); return true;
    // The shift maps 0..255 to indices 0..15 of the step-17 ramp, so white gives 15, whose entry
    // is 15 * 17 = 255.
    case -4: raw = GreyLevel(c) >> 4; return true;
    case 24: raw = c.blue | c.green << 8 | c.red << 16; return true;
    case 32: raw = c.blue | c.green << 8 | c.red << 16 | uint64_t{alpha} << 24; return true;
    case 15: case 16: raw = (c.red >> 3) << 10 | (c.green >> 3) << 5 | c.blue >> 3; return true;
    case -16: raw = (c.red >> 3) << 11 | (c.green >> 2) << 5 | c.blue >> 3; return true;
    case 48: raw = wide(c.blue) | wide(c.green) << 16 | wide(c.red) << 32; return true;
    case 64: raw = wide(c.blue) | wide(c.green) << 16 | wide(c.red) << 32 | wide(alpha) << 48; return true;
    default: return false;  // palette indices are not written from colours
  }
}

SColor SBitmap::GetPixel(int x, int y) const {
  if (IsEmpty()) return SColor();
  return Decode(Raw(WrapIndex(x, width_), WrapIndex(y, height_)));
}

int SBitmap::GetPixelIndex(int x, int y) const {
  // An index is reported only for formats of up to 8 bits; otherwise, and when the bitmap is
  // empty, the result is 0.
  if (IsEmpty() || bits_ > 8) return 0;
  return static_cast<int>(Raw(WrapIndex(x, width_), WrapIndex(y, height_)));
}

void SBitmap::SetPixel(int x, int y, SColor color) {
  uint64_t raw = 0;
  // Nothing is written when the bitmap is empty or Encode rejects the format, as it does for 1, 4,
  // 8 and -1.
  if (!IsEmpty() && Encode(color, raw)) SetRaw(WrapIndex(x, width_), WrapIndex(y, height_), raw);
}

void SBitmap::BlendPixel(int x, int y, SColor color) {
  if (color.transparency == 255 || IsEmpty()) return;
  // Opaque colours are written directly; partly transparent ones are blended with the pixel
  // already there.
  SetPixel(x, y, color.transparency == 0 ? color : SColor::Blend(color, GetPixel(x, y)));
}

void SBitmap::Fill(SColor color, const SRect* clip) {
  const SRect area = Clipped(GetRect(), GetRect(), clip);
  // Unlike FillRect, Fill writes the encoded value without blending, so nothing is drawn in
  // formats that Encode rejects.
  uint64_t raw = 0;
  if (area.IsEmpty() || !Encode(color, raw)) return;
  // Whole-byte pixels are set in the first row only, the other rows are its
  // copies (every cell painted fills its background first).
  const bool wholeBytes = bits_ % 8 == 0;
  const int top = area.top;
  for (int y = top; y < (wholeBytes ? top + 1 : area.bottom); ++y)
    for (int x = area.left; x < area.right; ++x) SetRaw(x, y, raw);
  if (!wholeBytes) return;
  const size_t bytes = static_cast<size_t>(bits_ / 8);
  // Offset and length cover only the clipped columns, in bytes.
  const size_t offset = static_cast<size_t>(area.left) * bytes;
  const size_t length = static_cast<size_t>(area.Width()) * bytes;
  for (int y = top + 1; y < area.bottom; ++y) std::memcpy(Row(y) + offset, Row(top) + offset, length);
}

void SBitmap::FillRect(const SRect& rect, SColor color, const SRect* clip) {
  if (color.transparency == 255) return;
  // The rectangle is clipped first, so only pixels inside both the bitmap and the clip are
  // blended.
  const SRect area = Clipped(rect, GetRect(), clip);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) BlendPixel(x, y, color);
}

void SBitmap::FrameRect(const SRect& rect, SColor color, const SRect* clip) {
  using geometry::Add;
  using geometry::Sub;
  const int32_t innerTop = Add(rect.top, 1);
  const int32_t innerBottom = Sub(rect.bottom, 1);
  // The top row, then one-pixel left and right columns from top + 1 to bottom - 1, then the bottom
  // row: for (0, 0, 4, 3) that is row 0, pixels (0, 1) and (3, 1), and row 2.
  FillRect(SRect(rect.left, rect.top, rect.right, innerTop), color, clip);
  FillRect(SRect(rect.left, innerTop, Add(rect.left, 1), innerBottom), color, clip);
  FillRect(SRect(Sub(rect.right, 1), innerTop, rect.right, innerBottom), color, clip);
  FillRect(SRect(rect.left, innerBottom, rect.right, rect.bottom), color, clip);
}

void SBitmap::Line(SPoint a, SPoint b, const SRect* clip, SColor color) {
  // Lines never wrap around to the opposite edge: they stop at the bitmap.
  const SRect area = clip ? GetRect().Intersect(*clip) : GetRect();
  if (area.IsEmpty()) return;
  const int64_t dx = int64_t{b.x} - a.x;
  const int64_t dy = int64_t{b.y} - a.y;
  // On a tie the walk goes along x.
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  // Walk along the long axis (u) toward increasing values; v is the other.
  int64_t u0 = alongX ? a.x : a.y, v0 = alongX ? a.y : a.x;
  int64_t u1 = alongX ? b.x : b.y, v1 = alongX ? b.y : b.x;
  if (u0 > u1) {
    std::swap(u0, u1);
    std::swap(v0, v1);
  }
  // The clip bounds are restated on the u and v axes.
  const int64_t uLow = alongX ? area.left : area.top, uHigh = alongX ? area.right : area.bottom;
  const int64_t vLow = alongX ? area.top : area.left, vHigh = alongX ? area.bottom : area.right;
  const int64_t longExtent = u1 - u0;
  const int64_t step = v1 >= v0 ? 1 : -1;
  // 16.16 fixed point: v moves one pixel each time the accumulator passes
  // 0x7FFF, after which 0xFFFF is taken off.
  const int64_t increment = longExtent == 0 ? 0 : std::llabs(v1 - v0) * 65536 / longExtent;
  int64_t u = u0;
  int64_t v = v0;
  int64_t accumulator = 0;
  if (u < uLow) {
    // Jump to the clip's near edge. With an increment below 0xFFFF the
    // accumulator stays within -0x7FFF..0x7FFF, so the number of moves
    // after k steps is (k * increment + 0x7FFF) / 0xFFFF; a diagonal moves
    // at every step.
    const int64_t k = uLow - u;
    const int64_t total = k * increment;
    const int64_t moves = increment >= 65536 ? k : (total + 0x7FFF) / 0xFFFF;
    accumulator = total - moves * 0xFFFF;
    u = uLow;
    v += moves * step;
  }
  // The end point is included. The walk stops at the clip's far u edge, while pixels outside the v
  // range are skipped without ending the walk.
  for (; u <= u1 && u < uHigh; ++u) {
    if (v >= vLow && v < vHigh) {
      const auto pu = static_cast<int>(u), pv = static_cast<int>(v);
      SetPixel(alongX ? pu : pv, alongX ? pv : pu, color);
    }
    accumulator += increment;
    if (accumulator > 0x7FFF) {
      v += step;
      accumulator -= 0xFFFF;
    }
  }
}

SRect SBitmap::Cover(const SBitmap& source, SPoint offset, const SRect* clip) const {
  // Each point of the result maps back into the source at (x - offset.x, y - offset.y).
  SRect placed = source.GetRect();
  placed.Offset(offset);
  return Clipped(placed, GetRect(), clip);
}

// Only for the same whole-byte format on both sides; each clipped row is one memcpy.
void SBitmap::CopyRowBytes(const SBitmap& source, SPoint offset, const SRect& area) {
  const size_t bytes = static_cast<size_t>(bits_ / 8);
  const size_t count = static_cast<size_t>(area.Width()) * bytes;
  for (int y = area.top; y < area.bottom; ++y) {
    const uint8_t* from = source.Row(y - offset.y) + static_cast<size_t>(area.left - offset.x) * bytes;
    std::memcpy(Row(y) + static_cast<size_t>(area.left) * bytes, from, count);
  }
}

void SBitmap::Blit(const SBitmap& source, SPoint offset, int opacity, const SColor* key, const SRect* clip) {
  const SRect area = Cover(source, offset, clip);
  if (area.IsEmpty()) return;
  opacity = std::clamp(opacity, 0, 255);
  const bool hasAlpha = format_ == 32 || format_ == 64 || format_ == -16;
  // Bytes are copied directly only when nothing needs blending: the same whole-byte format, none
  // of 32, 64 and -16, full opacity and no key colour.
  if (format_ == source.format_ && bits_ % 8 == 0 && !hasAlpha && opacity == 255 && !key) {
    CopyRowBytes(source, offset, area);
    return;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      SColor c = source.Decode(source.Raw(x - offset.x, y - offset.y));
      // Source pixels that decode to exactly the key colour are skipped.
      if (key && c == *key) continue;
      // A weaker opacity scales the pixel's own.
      c.transparency = static_cast<uint8_t>(255 - (255 - c.transparency) * opacity / 255);
      BlendPixel(x, y, c);
    }
  }
}

void SBitmap::Copy(const SBitmap& source, SPoint offset, const SRect* clip) {
  const SRect area = Cover(source, offset, clip);
  if (area.IsEmpty()) return;
  // Copy never blends; the same whole-byte format copies the bytes.
  if (format_ == source.format_ && bits_ % 8 == 0) {
    CopyRowBytes(source, offset, area);
    return;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const uint64_t raw = source.Raw(x - offset.x, y - offset.y);
      if (format_ == source.format_) SetRaw(x, y, raw);  // palette indices as they are
      else SetPixel(x, y, source.Decode(raw));
    }
  }
}

SError SBitmap::Draw(SDrawTarget target, SPoint offset, const SRect* clip) const {
  // A bitmap target receives a plain copy, and no device is involved.
  if (SBitmap* client = target.Client()) {
    client->Copy(*this, offset, clip);
    return SError();
  }
  SRect area = GetRect();
  area.Offset(offset);
  if (clip) area = area.Intersect(*clip);
  if (area.IsEmpty()) return SError();
  // Formats that SetDIBitsToDevice does not take are shown through a copy.
  if (format_ == -16 || format_ == 48 || format_ == 64) {
    SBitmap shown;
    // The 24-bit copy is not among these formats, so the recursion goes only one level.
    if (SError e = shown.Create(width_, height_, false, 24)) return e;
    shown.Copy(*this, SPoint());
    return shown.Draw(target, offset, clip);
  }
  // The source y is counted from the bottom row, as in a DIB with a positive height: with height
  // 100, offset.y 0 and area.bottom 40 it is 60.
  const int32_t error =
      platform::ShowPixels(target.DeviceContext(), area.left, area.top, area.Width(), area.Height(),
                           area.left - offset.x, height_ - (area.bottom - offset.y), Bits(), Info());
  // A non-zero platform result becomes a system error.
  return error ? SError::FromSystem(error) : SError();
}

}  // namespace slib
