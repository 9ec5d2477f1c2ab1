// Drawing text: the platform's grey-level glyph bitmaps (65 levels) blended
// into a bitmap in the text colour.
#include <new>

#include "slib/font.h"
#include "slib/language.h"
#include "view/bitmap.h"

namespace slib {
namespace {

// Lays one glyph's grey levels over the bitmap. Full coverage in an opaque
// colour is stored exactly; everything else is blended with an opacity of
// the coverage scaled by the colour's own.
void PaintGlyph(SBitmap& bitmap, const SRect& box, const uint8_t* levels, int stride, const SRect& area,
                SColor color) {
  const SRect visible = box.Intersect(area);
  for (int y = visible.top; y < visible.bottom; ++y) {
    const uint8_t* row = levels + static_cast<size_t>(y - box.top) * static_cast<size_t>(stride);
    for (int x = visible.left; x < visible.right; ++x) {
      const int level = row[x - box.left];
      if (level == 0) continue;
      const int coverage = level >= 64 ? 255 : level * 4;
      if (coverage == 255 && color.IsOpaque()) {
        bitmap.SetPixel(x, y, color);
        continue;
      }
      int opacity = color.IsOpaque() ? coverage : (256 - color.transparency) * (coverage + 1) / 256 - 1;
      // A faint colour at low coverage comes out at -1: nothing, not opaque.
      if (opacity <= 0) continue;
      SColor shade = color;
      shade.transparency = static_cast<uint8_t>(255 - opacity);
      bitmap.BlendPixel(x, y, shade);
    }
  }
}

}  // namespace

void SFont::DrawText(SBitmap& bitmap, const SRect& box, const SString& text, SGlyphBuffer& glyphBuffer,
                     const SRect* clip, SColor color) const {
  const SRect area = clip ? bitmap.GetRect().Intersect(*clip) : bitmap.GetRect();
  if (area.IsEmpty() || text.IsEmpty()) return;
  const std::string shown = BlankControlBytes(text);
  std::unique_ptr<platform::Font> font = platform::OpenFont(Request());
  int width = 0;
  int height = 0;
  if (!font || !font->TextExtent(shown, width, height)) return;
  // Centred (halves truncated toward zero), pen on the baseline.
  int penX = box.left + (box.Width() - width) / 2;
  int penY = box.top + (box.Height() - height) / 2 + size_ - font->Descent();
  const char* end = shown.data() + shown.size();
  for (const char* p = shown.data(); p < end;) {
    const CharStep step = NextChar(p, end);
    if (step.length == 0) break;
    p += step.length;
    platform::GlyphMetrics metrics;
    const long size = font->Glyph(step.code, metrics, nullptr, 0);
    if (size < 0) continue;
    const SRect glyphBox(penX + metrics.originX, penY - metrics.originY, penX + metrics.originX + metrics.blackBoxX,
                         penY - metrics.originY + metrics.blackBoxY);
    const int stride = (metrics.blackBoxX + 3) / 4 * 4;
    const bool drawn = step.code > 32 && step.code != 127 && !glyphBox.Intersect(area).IsEmpty() && size > 0;
    if (drawn) {
      try {
        if (glyphBuffer.size() < static_cast<size_t>(size)) glyphBuffer.resize(static_cast<size_t>(size));
      } catch (const std::bad_alloc&) {
        continue;  // this character is lost, and the pen stays
      }
      const long got = font->Glyph(step.code, metrics, glyphBuffer.data(), glyphBuffer.size());
      if (got >= static_cast<long>(stride) * metrics.blackBoxY)
        PaintGlyph(bitmap, glyphBox, glyphBuffer.data(), stride, area, color);
    }
    penX += metrics.cellIncX;
    penY += metrics.cellIncY;
  }
}

}  // namespace slib
