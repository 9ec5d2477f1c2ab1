// Number fields: integers written as text under a string of flag characters,
// and integers read back from free text. Settings, colours, geometry values
// and the date format language all go through these.
#pragma once

#include <cstdint>

#include "slib/string.h"

namespace slib {

// The decimal (or other base) text of a value. A width w != 0 makes the
// digits exactly |w| characters: filled on the left or cut to the last |w|.
// Flags (only the leading run of printable ASCII counts; of two conflicting
// flags the one nearer the start wins):
//   b B  o O  d D  base 2, 8, 10      x h / X H  base 16, lower / upper case
//   * _  fill with '*' / space (default '0')
//   ,    a comma between groups of three, counted from the right
//   ~ >  the base letter after the digits;  ^ <  '0' and the base letter before
//   + - ? !  sign characters (negative, zero, positive): "-++", "- +", "-  ",
//            "   "; the default is "-  ". A space is written only for w < 0.
// An unsigned value and a byte always count as positive.
SString FormatNumber(int32_t value, int width = 0, SStringUnion flags = SStringUnion());
SString FormatNumber(uint32_t value, int width = 0, SStringUnion flags = SStringUnion());
SString FormatNumber(uint8_t value, int width = 0, SStringUnion flags = SStringUnion());

// Reads the integers of a text into slots[0..slotCount): "(32,24)", "32 24"
// and "32,24" all give 32 and 24; "-" right before a digit makes the number
// negative; a leading 0 followed by b, o, d, x or h switches the base (0x1F
// is 31). Reading stops at the first byte outside 0x20..0x7E. Slots without a
// number become 0. Returns how many numbers the text holds, which may exceed
// slotCount.
int ReadNumberList(SStringUnion text, int32_t* slots, int slotCount);

// Reads one decimal integer, skipping every other character up to a ".":
// "1,234" is 1234, "12.9" is 12. The first "+" or "-" before the digits sets
// the sign; the value saturates at 2147483647.
int32_t ReadInteger(SStringUnion text, SToken encoding = SToken());

// The value of c as a digit of base (up to 16, either case), or -1.
int DigitValue(char c, int base);
// The base a letter names: B/b 2, O/o 8, D/d 10, X/x and H/h 16; 0 for others.
int BaseOfLetter(char c);

}  // namespace slib
