// The day kinds the calendar gives meaning to: a kind text of the holiday
// script is one of these words (in the active code page) or its digit,
// compared byte for byte; anything else is a normal day.
#pragma once

#include "slib/string.h"

namespace slib {

enum class SDayKind {
  kNormal = 1,          // "平日" or "1"
  kSemiHoliday = 2,     // "半休" or "2"
  kHoliday = 3,         // "休日" or "3"
  kNationalHoliday = 4, // "祝日" or "4"
  kCustomHoliday = 5,   // "記念" or "5"
};

SDayKind DayKindOf(const SString& kind);

}  // namespace slib
