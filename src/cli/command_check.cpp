// rcal check SCRIPT: compiles a holiday script and reports what is wrong.
// rcal days SCRIPT FROM TO: what a holiday script says about each date.
// rcal weekdays SCRIPT: the kind of each weekday column.
// Their lines are TAB-separated, for tools to read: a festival name may hold
// spaces and commas.
#include <cstdio>
#include <string>

#include "cli/command.h"
#include "dates/date.h"
#include "formatting/date_text.h"
#include "holidays/holiday_script.h"
#include "slib/language.h"

namespace rcal {
namespace {

int RunCheck(const Arguments& args) {
  if (args.positional.size() != 1) return UsageFault("check takes one script file");
  slib::SHolidayScript script;
  return LoadScript(slib::FromUtf8(args.positional[0]), script, "");
}

int RunDays(const Arguments& args) {
  if (args.positional.size() != 3) return UsageFault("days takes a script file and two dates");
  slib::SDate from;
  slib::SDate to;
  if (!ParseDate(args.positional[1], from) || !ParseDate(args.positional[2], to))
    return UsageFault("dates are written YYYY/MM/DD");
  if (to < from) return UsageFault("the last date comes before the first");
  slib::SHolidayScript script;
  if (LoadScript(slib::FromUtf8(args.positional[0]), script, "")) return 1;
  for (slib::SDate date = from; date <= to; date += 1) {
    const slib::SString kind = script.GetDayKind(date);
    const slib::SMap<slib::SString, slib::SString> festivals = script.GetFestivals(date);
    if (kind.IsEmpty() && festivals.IsEmpty()) continue;
    std::string line = slib::ToUtf8(slib::DateToText(date)) + "\t" + slib::ToUtf8(kind);
    for (int i = 0; i < festivals.Count(); ++i) line += "\t" + slib::ToUtf8(festivals.Value(i));
    PrintUtf8Line(line);
  }
  return 0;
}

int RunWeekdays(const Arguments& args) {
  if (args.positional.size() != 1) return UsageFault("weekdays takes one script file");
  slib::SHolidayScript script;
  if (LoadScript(slib::FromUtf8(args.positional[0]), script, "")) return 1;
  for (int weekday = 0; weekday < 7; ++weekday)
    PrintUtf8Line(std::to_string(weekday) + "\t" + slib::ToUtf8(script.GetWeekdayKind(weekday)));
  return 0;
}

CommandRegistration check({"check", "check SCRIPT          compile a holiday script; print its errors", {}, {}, &RunCheck});
CommandRegistration days({"days", "days SCRIPT FROM TO   each date (YYYY/MM/DD) that has a kind or festivals", {}, {},
                          &RunDays, "    lines: the date, TAB, the kind (empty when none), TAB before each festival\n"});
CommandRegistration weekdays({"weekdays", "weekdays SCRIPT       the kind of weekday N (0 = Sunday): N, TAB, the kind",
                              {}, {}, &RunWeekdays});

}  // namespace
}  // namespace rcal
