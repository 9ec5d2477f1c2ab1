// rcal check SCRIPT: compiles a holiday script and reports what is wrong.
// rcal days SCRIPT FROM TO: what a holiday script says about each date.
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
    std::string line = slib::ToUtf8(slib::DateToText(date)) + " " + (kind.IsEmpty() ? std::string("-") : slib::ToUtf8(kind));
    for (int i = 0; i < festivals.Count(); ++i) line += (i == 0 ? " " : ",") + slib::ToUtf8(festivals.Value(i));
    PrintUtf8Line(line);
  }
  return 0;
}

CommandRegistration check({"check", "check SCRIPT          compile a holiday script; print its errors", {}, {}, &RunCheck});
CommandRegistration days({"days", "days SCRIPT FROM TO   each date (YYYY/MM/DD) with a kind (- for none) or festivals",
                          {}, {}, &RunDays});

}  // namespace
}  // namespace rcal
