// The platform seam for the glyph source of the text drawing and the display
// (platform_glyphs_win32.cpp: GDI fonts; platform_glyphs_posix.cpp: FreeType
// with fontconfig; platform_glyphs.cpp: the replaceable part both share):
// fonts, glyphs, the call that shows a finished pixel buffer, the window
// colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace slib::platform {

// A font as CreateFontA takes it.
struct FontRequest {
  std::string face;  // ANSI; empty: the character set's default face
  int height = 0;    // negative: the character height in pixels; 0: the default
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 1;   // DEFAULT_CHARSET, SHIFTJIS_CHARSET (128), ...
};

// One glyph's metrics as GetGlyphOutlineA gives them with GGO_GRAY8_BITMAP.
struct GlyphMetrics {
  int blackBoxX = 0;  // bitmap width; its rows are padded to 4 bytes
  int blackBoxY = 0;  // bitmap height
  int originX = 0;    // black box's left edge right of the pen
  int originY = 0;    // black box's top edge above the baseline
  int cellIncX = 0;   // how far the pen moves
  int cellIncY = 0;
};

// A font selected into a measuring context, made for one text and
// destroyed after it. What outlives it is the platform's own: Linux keeps
// the sized faces and rendered glyphs of recent fonts, Windows nothing.
class Font {
 public:
  virtual ~Font() = default;
  // The extent of text (GetTextExtentPoint32A); false when it cannot be had.
  virtual bool TextExtent(std::string_view text, int& width, int& height) = 0;
  // The descent of the font (GetTextMetricsA).
  virtual int Descent() = 0;
  // The glyph of a character code of the active code page (a double-byte
  // character as lead byte * 256 + trail byte): fills metrics and, when
  // buffer is not null, writes its grey levels 0..64 into [buffer,
  // buffer+size). Returns the size of the grey bitmap in bytes, or -1 when
  // the glyph cannot be had.
  virtual long Glyph(unsigned code, GlyphMetrics& metrics, uint8_t* buffer, size_t size) = 0;
};

// The font of a request, or null when it cannot be made.
std::unique_ptr<Font> OpenFont(const FontRequest& request);

// Routes OpenFont to a function instead (tests use a glyph source of their
// own); null restores the platform's fonts.
using FontOpener = std::unique_ptr<Font> (*)(const FontRequest& request);
void SetFontOpener(FontOpener opener);

// Gives back what the glyph source keeps between texts; fonts still open
// go on working. Drawing after it gives the same pixels as before.
void ReleaseGlyphCaches();

// The face name of the system's default GUI font (DEFAULT_GUI_FONT).
std::string DefaultGuiFontFace();

// Every font family of the default character set (EnumFontFamiliesExA),
// unsorted, vertical variants with their leading "@".
struct FontFamily {
  std::string name;
  bool trueType = false;
};
std::vector<FontFamily> FontFamilies();

// Shows a bottom-up device-independent bitmap on a device context
// (SetDIBitsToDevice): the part of width x height at (sourceX, sourceY),
// counted from the bitmap's lower-left corner, at (x, y). info is a
// BITMAPINFOHEADER followed by the palette. Returns 0 or the system's error
// number; Linux has no device contexts and always fails.
int32_t ShowPixels(void* deviceContext, int x, int y, int width, int height, int sourceX, int sourceY,
                   const void* bits, const void* info);

// The system's window background colour as a COLORREF (white on Linux).
uint32_t WindowColor();

}  // namespace slib::platform
