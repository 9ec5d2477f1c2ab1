// Reading and writing BMP files: a 14-byte file header, a BITMAPINFOHEADER
// (or a longer header that begins like it), the colour table and the rows.
#include <cstdlib>
#include <cstring>
#include <new>

#include "slib/file.h"
#include "slib/signature.h"
#include "view/bitmap.h"

namespace slib {
namespace {

constexpr int kFileHeaderSize = 14;

// Little-endian; the top byte is widened to uint32_t before the shift by 24 so it cannot reach the
// sign bit of int.
uint32_t U32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24;
}
// The same bits as two's complement, which BMP uses for heights below zero.
int32_t S32(const char* p) { return static_cast<int32_t>(U32(p)); }
uint16_t U16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(u[0] | u[1] << 8);
}

// A 32-bit BMP whose alpha bytes are all 0 was written by a program that
// leaves them unused: it is opaque, not invisible.
void MakeUnusedAlphaOpaque(uint8_t* pixels, size_t size) {
  // Bytes 3, 7, 11 and so on are the alpha bytes of 4-byte pixels; one nonzero alpha byte keeps
  // all alpha as it is.
  for (size_t i = 3; i < size; i += 4)
    if (pixels[i] != 0) return;
  for (size_t i = 3; i < size; i += 4) pixels[i] = 255;
}

}  // namespace

SError SBitmap::LoadBmp(const SString& path) {
  SFileMapper file;
  if (SError e = file.ReadOpen(path)) {
    Release();
    return e;
  }
  SError parsed = LoadBmpBytes(file.begin(), file.end());
  SError closed = file.Finish();
  // A parse error wins over an error from closing the file.
  return parsed ? parsed : closed;
}

SError SBitmap::LoadBmpBytes(const char* first, const char* last) {
  // Releasing first makes every early return below leave the empty bitmap.
  Release();
  if (!first || !last || last < first) return SError::Of("InvalidArgument");
  const char* header = MatchSignature(first, last, "+B+M::::::::::::::::::::::::");
  if (!header || last - header < kInfoHeaderSize) return SError::Of("InvalidData");
  const uint32_t headerSize = U32(header);
  // Compression, at offset 16, must be 0; headers shorter than 40 bytes are refused.
  if (headerSize < static_cast<uint32_t>(kInfoHeaderSize) || U32(header + 16) != 0)
    return SError::Of("UnacceptableVersion");
  const int32_t width = S32(header + 4);
  const int32_t signedHeight = S32(header + 8);
  const int format = U16(header + 14);
  const bool topDown = signedHeight < 0;
  // Negated in 64 bits, so INT_MIN gives 2147483648 instead of overflowing, and then fails the
  // size check.
  const int64_t height = std::llabs(int64_t{signedHeight});
  if (width < 0 || width > kMaxSide || height > kMaxSide || !IsFormat(format)) return SError::Of("memory_alloc");

  // Every size is checked against the data before the bitmap is made.
  const uint64_t available = static_cast<uint64_t>(last - header);
  const uint32_t colorsUsed = U32(header + 32);
  const int bits = BitsPerPixel(format);
  const uint64_t tableEntries = colorsUsed != 0 ? colorsUsed : (bits <= 8 ? uint64_t{1} << bits : 0);
  const uint64_t tableStart = headerSize;
  // Rows are taken from right after the colour table; the file header's offset field is not read.
  const uint64_t rowsStart = tableStart + 4 * tableEntries;
  // Rows padded to 32 bits: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes.
  const uint64_t stride = (static_cast<uint64_t>(width) * static_cast<uint64_t>(bits) + 31) / 32 * 4;
  // In 64 bits and compared by subtraction, so a header size near 2^32 or 0xFFFFFFFF colours
  // cannot wrap past the check; it runs before Create, so a huge claimed size allocates nothing.
  if (rowsStart > available || stride * static_cast<uint64_t>(height) > available - rowsStart)
    return SError::Of("taillostdata");

  if (Create(width, static_cast<int>(height), false, format)) return SError::Of("memory_alloc");
  // A zero side gives the empty bitmap and succeeds with nothing to copy.
  if (IsEmpty()) return SError();
  SetResolution(S32(header + 24), S32(header + 28));
  const char* table = header + tableStart;
  // Only entries both the table and the palette have are used; each is blue, green, red and an
  // ignored fourth byte.
  for (int i = 0; i < paletteSize_ && static_cast<uint64_t>(i) < tableEntries; ++i) {
    const auto* e = reinterpret_cast<const unsigned char*>(table + 4 * i);
    SetPaletteEntry(i, SColor(e[2], e[1], e[0]));
  }
  const char* rows = header + rowsStart;
  if (topDown) {
    // A top-down file holds row 0 first; Row maps it into the bottom-up storage, one row at a
    // time.
    for (int y = 0; y < height_; ++y) std::memcpy(Row(y), rows + static_cast<size_t>(y) * stride_, stride_);
  } else {
    // A bottom-up file lies as the storage does, so one copy fills it.
    std::memcpy(pixels_.data(), rows, pixels_.size());
  }
  if (format_ == 32) MakeUnusedAlphaOpaque(pixels_.data(), pixels_.size());
  return SError();
}

std::string SBitmap::ToBmpFile() const {
  if (IsEmpty()) return std::string();
  const size_t offset = kFileHeaderSize + info_.size();
  const size_t size = offset + pixels_.size();
  std::string file(kFileHeaderSize, '\0');
  file[0] = 'B';
  file[1] = 'M';
  for (int i = 0; i < 4; ++i) {
    // File size at bytes 2..5 and the rows' offset at 10..13, little-endian; the other bytes stay
    // zero.
    file[2 + i] = static_cast<char>(size >> (8 * i));
    file[10 + i] = static_cast<char>(offset >> (8 * i));
  }
  file.append(info_.begin(), info_.end());
  file.append(pixels_.begin(), pixels_.end());
  return file;
}

}  // namespace slib
