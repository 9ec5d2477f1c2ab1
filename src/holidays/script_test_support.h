// Helpers of the tests that read the shipped holiday scripts: dates as the
// reference tables write them, and a date's festival names in UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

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

}  // namespace slib
