// Integer text fields: the formatter driven by flag characters and the
// reader that pulls a list of integers out of free text. Settings, colours
// and geometry values are written and read through these.
#pragma once

#include <cstdint>

#include "slib/string.h"

namespace slib {

// Writes a value with a flag string (base, fill, sign style, grouping, base
// affix; only its leading run of printable ASCII counts, and where two flags
// conflict the one nearer the start wins). A width w != 0 makes the digits
// exactly |w| characters: fill in front, or only the last |w| digits kept; a
// negative width keeps a space in the sign position.
SString FormatNumber(int32_t value, int width = 0, const SString& flags = SString());
SString FormatNumber(uint32_t value, int width = 0, const SString& flags = SString());
SString FormatNumber(uint8_t value, int width = 0, const SString& flags = SString());

// Reads the integers found in text into slots[0..count), leaving the unused
// slots 0. Stops at the first byte outside 0x20..0x7E. A leading zero may
// switch the base (0x1F, 0b101, 0o17, 0d9); "-" right before a digit makes
// the number negative. Returns how many numbers were seen, which can exceed
// count.
int ReadNumberList(SStringUnion text, int32_t* slots, int count);

// The value of c as a digit of base (up to 16, either case), or -1.
int DigitValue(char c, int base);
// The base a letter names: B/b 2, O/o 8, D/d 10, X/x and H/h 16; 0 for others.
int BaseOfLetter(char c);

}  // namespace slib
