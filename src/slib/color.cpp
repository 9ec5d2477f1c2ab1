/*
 * Converts colours to and from text and blends two colours. ToText first turns the format marks
 * into a ColorFormat, then writes either the hexadecimal form or the bracketed list, with each
 * list number padded by ListNumber. FromText reads the same two forms back. Blend mixes channels
 * with 12-bit weights, where Widen maps 0..255 onto 0..4095.
 */
#include "slib/color.h"

#include <algorithm>
#include <cstring>

#include "slib/ascii.h"
#include "slib/number.h"

namespace slib {
namespace {

// 8-bit channel to 12 bits, so that 255 becomes 4095.
uint32_t Widen(uint32_t v) { return v * 16 + v / 16; }

// What a colour format asks for.
struct ColorFormat {
  char form = '$';
  bool lowerHex = false;
  int minimumDigits = 0;
  int base = 0;  // of the first base letter; 0 when none
  SString flags;
};

// Scans every byte of the format, so a later mark overrides an earlier one. Only the first base
// letter sets the base used for padding, but every base letter goes into the flags.
ColorFormat ParseFormat(const SString& format) {
  ColorFormat f;
  bool otherBase = false;
  for (char c : format.View()) {
    if (c == '#' || c == '/' || c == '$') f.form = c;
    if (IsAsciiDigit(c)) f.minimumDigits = c - '0';
    if (c == 'x') f.lowerHex = true;
    if (c == 'X') f.lowerHex = false;
    if (int base = BaseOfLetter(c)) {
      f.flags.AppendByte(c);
      if (f.base == 0) f.base = base;
      otherBase = otherBase || base != 10;
    }
  }
  if (otherBase) f.flags.AppendByte('<');
  return f;
}

// The width is the larger of the value's own digit count and the requested minimum. For example,
// value 1 with format "3" gives 1 digit, so the width is 3 and the text is "001". Without a digit
// mark the width is 0.
SString ListNumber(uint8_t value, const ColorFormat& f) {
  int width = 0;
  if (f.minimumDigits > 0) {
    const unsigned base = f.base ? static_cast<unsigned>(f.base) : 10u;
    int digits = 1;
    for (unsigned v = value; v >= base; v /= base) ++digits;
    width = std::max(digits, f.minimumDigits);
  }
  return FormatNumber(value, width, f.flags);
}

}  // namespace

SString SColor::ToText(const SString& format) const {
  const ColorFormat f = ParseFormat(format);
  // The text forms carry opacity, not transparency. For example, transparency 127 is written as
  // 128, which is 80 in hex.
  const uint8_t opacity = static_cast<uint8_t>(255 - transparency);
  SString text;
  if (f.form == '#') {
    const SString hex(f.lowerHex ? "h" : "H");
    text = "#";
    for (uint8_t v : {red, green, blue}) text += FormatNumber(v, 2, hex);
    if (transparency != 0) text += FormatNumber(opacity, 2, hex);
    return text;
  }
  text = "(";
  text += ListNumber(red, f) + "," + ListNumber(green, f) + "," + ListNumber(blue, f);
  if (transparency == 0) return text + ")";
  // The "/" form puts the opacity outside the bracket, after a space.
  if (f.form == '/') return text + ") " + ListNumber(opacity, f);
  return text + "," + ListNumber(opacity, f) + ")";
}

// Never fails: unreadable text falls back to opaque black, and list values outside 0..255 are
// clamped.
SColor SColor::FromText(SStringUnion text) {
  if (text.IsEmpty()) return SColor();
  if (text.begin()[0] == '#') {
    uint32_t digits[8] = {};
    int n = 0;
    // Reads at most 8 hex digits and stops at the first non-hex byte. With 7 digits the form is
    // read as the 6-digit form, and fewer than 6 digits give black.
    for (const char* p = text.begin() + 1; p < text.end() && n < 8 && DigitValue(*p, 16) >= 0; ++p)
      digits[n++] = static_cast<uint32_t>(DigitValue(*p, 16));
    if (n < 6) return SColor();
    auto byte = [&](int i) { return static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]); };
    return SColor(byte(0), byte(1), byte(2), n == 8 ? static_cast<uint8_t>(255 - byte(3)) : 0);
  }
  int32_t v[4] = {};
  // Only the first four numbers matter. A fourth number is an opacity and is turned back into
  // transparency.
  const int count = ReadNumberList(text, v, 4);
  auto channel = [&](int i) { return static_cast<uint8_t>(std::clamp<int32_t>(v[i], 0, 255)); };
  return SColor(channel(0), channel(1), channel(2), count >= 4 ? static_cast<uint8_t>(255 - channel(3)) : 0);
}

SColor SColor::Blend(SColor source, SColor destination) {
  // An opaque source or an invisible destination simply gives the source, and an invisible source
  // gives the destination. These cases are settled before any weights are computed.
  if (source.transparency == 0 || destination.transparency == 255) return source;
  if (source.transparency == 255) return destination;
  uint32_t ws = Widen(255u - source.transparency);
  uint32_t wd = 4095 - ws;
  SColor result = destination;
  if (destination.transparency != 0) {
    // For a half-transparent destination (127), the destination weight is scaled by its opacity.
    // With a source of transparency 127, ws is 2056 and wd becomes 2039 * 2056 / 4096 = 1023.
    // Their sum, 3079, gives transparency 255 - 192 = 63. Both weights are then renormalised to
    // 1360 and 2735, so white over black mixes to 170.
    wd = wd * Widen(255u - destination.transparency) / 4096;
    const uint32_t sum = ws + wd;
    result.transparency = static_cast<uint8_t>(255 - sum / 16);
    wd = wd * 4096 / sum;
    ws = ws * 4096 / sum;
  }
  auto mix = [&](uint8_t d, uint8_t s) {
    // Two 12-bit factors make a 24-bit product, and dividing by 65536 brings it back to 8 bits.
    // For white over opaque black at transparency 127, this is 2056 * 4095 / 65536 = 128.
    return static_cast<uint8_t>((wd * Widen(d) + ws * Widen(s)) / 65536);
  };
  result.blue = mix(destination.blue, source.blue);
  result.green = mix(destination.green, source.green);
  result.red = mix(destination.red, source.red);
  return result;
}

}  // namespace slib
