// SToken: up to four ASCII characters packed into 32 bits, compared whole.
// Language tags ("ja"), encoding names ("euc"), folder abbreviations.
#pragma once

#include <cstdint>

#include "slib/ascii.h"

namespace slib {

class SToken {
 public:
  constexpr SToken() = default;
  // Takes up to four characters of text: digits as they are, letters in lower
  // case, other printable bytes skipped; a control byte or a byte >= 0x7F
  // stops. count > 0 limits the bytes read.
  constexpr SToken(const char* text, int count = 0) {  // NOLINT: tokens are made from literals everywhere
    if (!text) return;
    int taken = 0;
    for (int i = 0; taken < 4 && (count <= 0 || i < count); ++i) {
      if (!IsPrintableAscii(text[i])) break;
      const char c = AsciiLower(text[i]);
      if (IsAsciiDigit(c) || IsAsciiLower(c)) value_ |= static_cast<uint32_t>(c) << (8 * taken++);
    }
  }
  static constexpr SToken FromValue(uint32_t v) { SToken t; t.value_ = v; return t; }

  constexpr uint32_t Value() const { return value_; }
  constexpr bool IsNull() const { return value_ == 0; }
  // The i-th character (0..3), 0 past the last.
  constexpr char At(int i) const { return static_cast<char>((value_ >> (8 * i)) & 0xFF); }
  constexpr int Length() const { int n = 0; while (n < 4 && At(n)) ++n; return n; }

  friend constexpr bool operator==(SToken a, SToken b) { return a.value_ == b.value_; }
  friend constexpr bool operator!=(SToken a, SToken b) { return a.value_ != b.value_; }

 private:
  uint32_t value_ = 0;
};

}  // namespace slib
