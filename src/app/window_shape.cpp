#include "app/window_shape.h"

#include <cstdlib>

namespace slib {
namespace {

// Whether the pixel at x is the key; x = width counts as key, so every run
// ends at the right edge.
bool IsKey(const SBitmap& image, int x, int y, bool indexed, int keyIndex, SColor keyColor) {
  if (x >= image.Width()) return true;
  if (indexed) return image.GetPixelIndex(x, y) == keyIndex;
  const SColor c = image.GetPixel(x, y);
  return c.red == keyColor.red && c.green == keyColor.green && c.blue == keyColor.blue;
}

}  // namespace

std::vector<SRect> ShapeRuns(const SBitmap& image, int keyIndex, SColor keyColor) {
  std::vector<SRect> runs;
  const bool indexed = image.Format() != 0 && std::abs(image.Format()) <= 8;
  for (int y = 0; y < image.Height(); ++y) {
    bool previousKey = true;
    int runStart = 0;
    for (int x = 0; x <= image.Width(); ++x) {
      const bool key = IsKey(image, x, y, indexed, keyIndex, keyColor);
      if (previousKey && !key) runStart = x;
      if (!previousKey && key) runs.emplace_back(runStart, y, x, y + 1);
      previousKey = key;
    }
  }
  return runs;
}

}  // namespace slib
