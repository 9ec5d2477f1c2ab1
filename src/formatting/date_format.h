// The date format language: literal text mixed with specifiers such as %Y or
// %W that take numbers and texts from a date, a time, another calendar or an
// era table.
//
//   %L            a specifier letter (table in date_format.cpp), then modifiers:
//   #             one more digit (numbers) or the first characters (texts)
//   ?A ?J ?H      read the date in the lunisolar, Julian or Hijri calendar
//   {...}         after a number: a value map of arithmetic items (%n *n +n
//                 -n /n) and text items (n="text"), e.g. %D{%10,1="1st"}
//   <...>         a group, dropped unless its last specifier gave a value
//   %% %TAB       a percent sign, a TAB
//
// The language never fails: unknown letters and missing values give nothing,
// malformed maps end as ordinary text, and a map number of 1000000 or more
// empties the whole result (unless the map belongs to a number that has no
// value: such a map is read and does nothing).
#pragma once

#include <cstdint>
#include <optional>

#include "dates/date.h"
#include "slib/string.h"
#include "slib/token.h"

namespace slib {

// The format with a date (null: none) and no time of day; the era table is
// the "FormatEra" text; encoding 0 walks the active code page's characters.
SString FormatDate(SStringUnion format, SDate date, SStringUnion eraTable, SToken encoding = SToken());
// The same with a time of day as well.
SString FormatDateTime(SStringUnion format, SDate date, STime time, SStringUnion eraTable,
                       SToken encoding = SToken());

struct SSpecifierValue {
  enum class Kind { kNone, kNumber, kText };
  Kind kind = Kind::kNone;
  int32_t number = 0;
  SString text;
};

// One specifier: its letter, the calendar letter of its ?X modifier ('G'
// without one), the date (null: none) and the time (none: nullopt).
SSpecifierValue EvaluateSpecifier(char letter, char calendarLetter, SDate date, std::optional<STime> time,
                                  SStringUnion eraTable);

struct SEra {
  SString name;
  int32_t year = 0;
  bool found = false;
};

// The era of a Gregorian date in an era table: entries such as
// 1989/1/8="平成" or 1@2333="단군" (the era year of the start year after "@"),
// separated by spaces. The entry with the latest start not after the date
// wins (the first listed of equal starts); an entry with an empty name ends
// the era before it. A malformed table finds nothing.
SEra LookupEra(SStringUnion eraTable, SDate date);

}  // namespace slib
