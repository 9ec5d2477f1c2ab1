// SColor: a colour with transparency, laid out as the four bytes blue, green,
// red, transparency (the order of a palette entry). Transparency 0 is opaque,
// 255 invisible.
#pragma once

#include <cstdint>

#include "slib/string.h"

namespace slib {

struct SColor {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t transparency = 0;

  constexpr SColor() = default;
  constexpr SColor(uint8_t r, uint8_t g, uint8_t b, uint8_t t = 0) : blue(b), green(g), red(r), transparency(t) {}

  // The platform colour value (COLORREF): red + green * 256 + blue * 65536.
  constexpr uint32_t ToColorRef() const { return red | (green << 8) | (static_cast<uint32_t>(blue) << 16); }
  static constexpr SColor FromColorRef(uint32_t ref) {
    return SColor(static_cast<uint8_t>(ref), static_cast<uint8_t>(ref >> 8), static_cast<uint8_t>(ref >> 16));
  }
  constexpr bool IsOpaque() const { return transparency == 0; }

  // The text form. format is a short text of marks: "#" the hexadecimal form
  // (#RRGGBB, then the opacity as two more digits when not opaque), "/" the
  // list form with the opacity after the bracket, "$" or none the list form
  // (r,g,b) or (r,g,b,opacity); the last mark wins. A digit gives the
  // minimum digit count of the list numbers, base letters their base. The
  // settings use the empty format.
  SString ToText(const SString& format = SString()) const;
  // Reads either form; never fails (texts that say nothing give opaque black).
  static SColor FromText(SStringUnion text);

  // The colour that destination becomes when source is laid over it
  // (12-bit fixed-point weights; a partly transparent destination keeps a
  // combined transparency).
  static SColor Blend(SColor source, SColor destination);

  friend constexpr bool operator==(SColor a, SColor b) {
    return a.blue == b.blue && a.green == b.green && a.red == b.red && a.transparency == b.transparency;
  }
  friend constexpr bool operator!=(SColor a, SColor b) { return !(a == b); }
};

}  // namespace slib
