// rcal convert DATE: the date in every calendar of the system, one line each:
// CALENDAR YEAR MONTH DAY SLOT (the weekday, or the rokuyo for lunisolar).
#include <cstdio>

#include "cli/command.h"
#include "dates/calendar_systems.h"

namespace rcal {
namespace {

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
