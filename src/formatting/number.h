// Number fields: integers written as text under a string of flag characters,
// and integers read back from free text; the text form of a date built on
// them ("2010/04/01").
#pragma once

#include <cstdint>

#include "dates/date.h"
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

// The text form of a date: year in 4 digits, month and day in 2, joined by
// "/" (a longer year keeps its last 4 digits).
SString DateToText(SDate date);
// Up to three numbers of a text as year, month and day (missing ones are 0),
// so a text without numbers gives the null date.
SDate DateFromText(SStringUnion text);

}  // namespace slib
