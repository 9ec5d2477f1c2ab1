// Helpers of the tests that read the shipped holiday scripts: dates as the
// reference tables write them, a date's festival names in UTF-8, and whether
// a date is a public holiday.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "holidays/day_kind.h"
#include "holidays/holiday_script.h"
#include "slib/language.h"

namespace slib {

// "2024-05-06".
inline std::string IsoDate(SDate date) {
  int y, m, d;
  date.Decompose(y, m, d);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
  return text;
}

// The festival texts of a date, in script order, from the active code page.
inline std::vector<std::string> FestivalNames(const SHolidayScript& script, SDate date) {
  std::vector<std::string> names;
  const SMap<SString, SString> pairs = script.GetFestivals(date);
  for (int i = 0; i < pairs.Count(); ++i) names.push_back(ToUtf8(pairs.Value(i)));
  return names;
}

// National holidays are kind 4; substitute, citizens' and bridge holidays
// kind 3, which only Sundays share with them.
inline bool IsPublicHoliday(const SHolidayScript& script, SDate date) {
  const SDayKind kind = DayKindOf(script.GetDayKind(date));
  return kind == SDayKind::kNationalHoliday || (kind == SDayKind::kHoliday && date.GetWeekday() != 0);
}

}  // namespace slib
