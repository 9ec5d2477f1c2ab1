// Arbitrary bytes read as a BMP file. The reader must refuse or accept them
// without reading outside the data; a refused file leaves an empty bitmap; an
// accepted picture, written out and read back, has the same size, bits per
// pixel and pixels, and can be used as the view uses a background image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "view/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* first = reinterpret_cast<const char*>(data);
  slib::SBitmap picture;
  if (picture.LoadBmpBytes(first, first + size)) {
    if (!picture.IsEmpty() || picture.Width() != 0 || picture.Height() != 0) std::abort();
    return 0;
  }
  if (picture.IsEmpty()) return 0;

  const std::string written = picture.ToBmpFile();
  slib::SBitmap again;
  if (again.LoadBmpBytes(written.data(), written.data() + written.size())) std::abort();
  // A file carries only the bits per pixel: formats 15 and 16 (one layout)
  // both come back as 16.
  auto bits = [](int format) { return format == 15 ? 16 : format; };
  if (again.Width() != picture.Width() || again.Height() != picture.Height() ||
      bits(again.Format()) != bits(picture.Format()))
    std::abort();
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (again.GetPixel(x, y) != picture.GetPixel(x, y)) std::abort();

  // Use it as the view does a background image: a cut-out into a 24-bit
  // cell, blended, and every pixel of a corner read.
  slib::SBitmap cell;
  if (cell.Create(std::min(picture.Width(), 64), std::min(picture.Height(), 64), false, 24)) return 0;
  cell.Blit(picture, slib::SPoint(-1, -1));
  cell.Copy(picture, slib::SPoint(2, 1));
  for (int y = 0; y < cell.Height(); ++y)
    for (int x = 0; x < cell.Width(); ++x) cell.BlendPixel(x, y, picture.GetPixel(x, y));
  return 0;
}
