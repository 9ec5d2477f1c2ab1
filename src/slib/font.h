// SFont: a font description (face, size in pixels, style letters) that is
// turned into a platform font for each text measured or drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "slib/array.h"
#include "slib/color.h"
#include "slib/geometry.h"
#include "slib/platform_glyphs.h"
#include "slib/string.h"

namespace slib {

class SBitmap;

// The text as fonts measure and draw it: every byte below 0x20 and 0x7F
// becomes a blank.
std::string BlankControlBytes(const SString& text);

// The caller's reusable buffer for glyph bitmaps; it only grows.
using SGlyphBuffer = std::vector<uint8_t>;

class SFont {
 public:
  SFont() = default;
  SFont(SString face, int32_t size, SString style = SString())
      : face_(std::move(face)), size_(size), style_(std::move(style)) {}

  const SString& Face() const { return face_; }
  int32_t Size() const { return size_; }
  const SString& Style() const { return style_; }

  // Whether the style holds the letter in upper case, before its first
  // character that is not a letter: "B" bold, "I" italic, "U" underline,
  // "S" strike-out.
  bool HasStyle(char letter) const;
  // The character set: DEFAULT_CHARSET (1) with a face name; without one,
  // the system language's (ja 128, kr 129, ch 134, tw 136, others 1).
  int CharSet() const;
  // The platform font as CreateFontA takes it (height -size, or 0 for a
  // size of 0 or less; weight 700 for bold, else 400).
  platform::FontRequest Request() const;

  // The extent of the text with every control byte as a blank; (0, 0) for
  // an empty text or when the font cannot be made.
  SSquare Measure(const SString& text) const;

  // Draws the text centred in box with anti-aliased glyphs blended in the
  // colour, only inside clip (and the bitmap; null: the whole bitmap).
  // Declared here so that a font is one value to its users, but defined in
  // view/font_draw.cpp beside the pixel canvas it draws on: the foundation
  // library holds no pixel code and does not depend on view/.
  void DrawText(SBitmap& bitmap, const SRect& box, const SString& text, SGlyphBuffer& glyphBuffer,
                const SRect* clip, SColor color) const;

  // The face of the system's default GUI font.
  static SString DefaultFace();
  // The platform's font faces, TrueType only or all, sorted, each once;
  // vertical variants ("@" and a name) are listed under their plain name.
  static SArray<SString> ListFaces(bool trueTypeOnly);

 private:
  SString face_;
  int32_t size_ = 0;
  SString style_;
};

}  // namespace slib
