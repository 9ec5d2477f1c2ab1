// rcal convert DATE: the date in every calendar of the system, one line each:
// CALENDAR YEAR MONTH DAY SLOT (the weekday, or the rokuyo for lunisolar).
#include <cstdio>

#include "cli/command.h"
#include "dates/calendar.h"

namespace rcal {
namespace {

// Digits only, 1 to maxDigits of them.
bool ReadNumber(const std::string& text, size_t maxDigits, int& value) {
  if (text.empty() || text.size() > maxDigits) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// YYYY/MM/DD, a real day of the years 0 to 9999.
bool ParseDate(const std::string& text, slib::SDate& date) {
  const size_t first = text.find('/');
  const size_t second = first == std::string::npos ? first : text.find('/', first + 1);
  if (second == std::string::npos) return false;
  int y, m, d;
  if (!ReadNumber(text.substr(0, first), 4, y) || !ReadNumber(text.substr(first + 1, second - first - 1), 2, m) ||
      !ReadNumber(text.substr(second + 1), 2, d))
    return false;
  if (d < 1 || d > slib::SDate::DaysInMonth(y, m)) return false;
  date = slib::SDate(y, m, d);
  return true;
}

int RunConvert(const Arguments& args) {
  if (args.positional.size() != 1) return UsageFault("convert takes one date");
  slib::SDate date;
  if (!ParseDate(args.positional[0], date)) return UsageFault("malformed date " + args.positional[0] + " (use YYYY/MM/DD)");
  static const struct {
    const char* name;
    char letter;
  } kCalendars[] = {{"gregorian", 'G'}, {"julian", 'J'}, {"hijri", 'H'}, {"lunisolar", 'A'}};
  for (const auto& c : kCalendars) {
    const slib::SDateParts p = slib::MakeCalendar(c.letter)->GetDateParts(date);
    char line[96];
    std::snprintf(line, sizeof line, "%s %d %d %d %d", c.name, p.year, p.month, p.day, p.weekday);
    PrintUtf8Line(line);
  }
  return 0;
}

CommandRegistration registration(
    {"convert", "convert YYYY/MM/DD    the date in the gregorian, julian, hijri and lunisolar calendars", {}, {},
     &RunConvert});

}  // namespace
}  // namespace rcal
