// Arbitrary bytes read as a BMP file: the reader must refuse or accept them
// without reading outside the data, and an accepted picture must be usable.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "view/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* first = reinterpret_cast<const char*>(data);
  slib::SBitmap picture;
  if (picture.LoadBmpBytes(first, first + size) || picture.IsEmpty()) return 0;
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
