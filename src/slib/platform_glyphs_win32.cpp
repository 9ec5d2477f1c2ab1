// Fonts and glyphs on Windows: GDI fonts in a memory device context.
#include <windows.h>

#include "slib/platform_common.h"

namespace slib::platform {

namespace {

// A Font over a memory device context with one GDI font selected into it. The object owns both the
// DC and the font from construction on.
class GdiFont : public Font {
 public:
  // Selecting the font here makes every later measurement use it. The object it displaces is kept
  // so the destructor can put it back.
  GdiFont(HDC dc, HFONT font) : dc_(dc), font_(font), previous_(SelectObject(dc, font)) {}
  // The original object is selected back before DeleteObject, because GDI does not delete an
  // object that is still selected into a DC; the DC is deleted last.
  ~GdiFont() override {
    SelectObject(dc_, previous_);
    DeleteObject(font_);
    DeleteDC(dc_);
  }
  // Copies are deleted because two owners would release the same DC and font twice.
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  bool TextExtent(std::string_view text, int& width, int& height) override {
    SIZE size = {};
    // When the call fails, width and height are left untouched.
    if (!GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size)) return false;
    width = size.cx;
    height = size.cy;
    return true;
  }

  // Gives 0 when the text metrics cannot be read.
  int Descent() override {
    TEXTMETRICA metrics = {};
    return GetTextMetricsA(dc_, &metrics) ? metrics.tmDescent : 0;
  }

  long Glyph(unsigned code, GlyphMetrics& metrics, uint8_t* buffer, size_t size) override {
    // Each MAT2 entry is a FIXED value of fraction and whole parts, so {0, 1} is 1.0 and {0, 0} is
    // 0.0. The glyph is therefore neither scaled nor turned.
    static const MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS gm = {};
    // With a null buffer, 0 is passed as the size and GDI only returns the bytes the grey bitmap
    // needs. That bitmap has levels 0 to 64 in rows padded to 4 bytes.
    const DWORD result = GetGlyphOutlineA(dc_, code, GGO_GRAY8_BITMAP, &gm, buffer ? static_cast<DWORD>(size) : 0,
                                          buffer, &kIdentity);
    // GDI_ERROR becomes -1, and metrics are left as they were.
    if (result == GDI_ERROR) return -1;
    metrics.blackBoxX = static_cast<int>(gm.gmBlackBoxX);
    metrics.blackBoxY = static_cast<int>(gm.gmBlackBoxY);
    metrics.originX = gm.gmptGlyphOrigin.x;
    metrics.originY = gm.gmptGlyphOrigin.y;
    metrics.cellIncX = gm.gmCellIncX;
    metrics.cellIncY = gm.gmCellIncY;
    return static_cast<long>(result);
  }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

// Callback for EnumFontFamiliesExA. The LPARAM carries the vector pointer from FontFamilies, and
// returning 1 keeps the enumeration going.
int CALLBACK CollectFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM list) {
  reinterpret_cast<std::vector<FontFamily>*>(list)->push_back(
      FontFamily{font->lfFaceName, (type & TRUETYPE_FONTTYPE) != 0});
  return 1;
}

}  // namespace

// The DC is made first. If the font fails, the DC is deleted here because no GdiFont exists yet to
// own it.
std::unique_ptr<Font> OpenSystemFont(const FontRequest& request) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return nullptr;
  // A width of 0 lets GDI choose the width that fits the height. Escapement and orientation 0 keep
  // the text horizontal.
  HFONT font = CreateFontA(request.height, 0, 0, 0, request.weight, request.italic, request.underline,
                           request.strikeOut, static_cast<DWORD>(request.charSet), OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           request.face.c_str());
  if (!font) {
    DeleteDC(dc);
    return nullptr;
  }
  return std::make_unique<GdiFont>(dc, font);
}

// GDI fonts are made and deleted for each text; nothing is kept.
void ReleaseGlyphCaches() {}

uint32_t WindowColor() { return GetSysColor(COLOR_WINDOW); }

std::string DefaultGuiFontFace() {
  LOGFONTA font = {};
  // Gives an empty face when GetObjectA cannot read the stock GUI font.
  if (!GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font)) return std::string();
  return font.lfFaceName;
}

std::vector<FontFamily> FontFamilies() {
  std::vector<FontFamily> families;
  // A screen DC, released again once the enumeration is done.
  HDC dc = GetDC(nullptr);
  if (!dc) return families;
  LOGFONTA wanted = {};
  wanted.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc, &wanted, CollectFamily, reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, dc);
  return families;
}

int32_t ShowPixels(void* deviceContext, int x, int y, int width, int height, int sourceX, int sourceY,
                   const void* bits, const void* info) {
  const auto* bitmapInfo = static_cast<const BITMAPINFO*>(info);
  const int lines = bitmapInfo->bmiHeader.biHeight;
  // The last error is cleared first, so the code returned after a zero line count belongs to this
  // call.
  SetLastError(0);
  // No lines set without an error is a part that lies outside the device.
  if (SetDIBitsToDevice(static_cast<HDC>(deviceContext), x, y, static_cast<DWORD>(width),
                        static_cast<DWORD>(height), sourceX, sourceY, 0, static_cast<UINT>(lines), bits,
                        bitmapInfo, DIB_RGB_COLORS) == 0)
    return static_cast<int32_t>(GetLastError());
  // 0 means success; otherwise the Win32 error code is returned.
  return 0;
}

}  // namespace slib::platform
