// rcal month, footer and render: the calendar view without the window.
#include <algorithm>

#include "cli/calendar_options.h"
#include "slib/file.h"
#include "slib/language.h"

namespace rcal {
namespace {

using slib::SDate;

// The month argument at `index`, or today's month when there is none.
bool MonthArgument(const Arguments& args, size_t index, SDate& month) {
  // With no month argument the current date is used; only its year and month matter.
  if (args.positional.size() <= index) {
    month = SDate::Today();
    return true;
  }
  return ParseMonth(args.positional[index], month);
}

int RunMonth(const Arguments& args) {
  SDate month;
  // At most one positional argument is allowed.
  if (args.positional.size() > 1 || !MonthArgument(args, 0, month)) return UsageFault("month takes YYYY/MM");
  slib::UCalendar calendar;
  if (int code = SetUpCalendar(args, month, calendar)) return code;
  for (const slib::SString& line : calendar.GetCopyText()) PrintLine(line);
  return 0;
}

int RunFooter(const Arguments& args) {
  SDate date;
  if (args.positional.size() != 1 || !ParseDate(args.positional[0], date)) return UsageFault("footer takes YYYY/MM/DD");
  slib::UCalendar calendar;
  if (int code = SetUpCalendar(args, date, calendar)) return code;
  // The footer's date is selected unless --select, already applied by SetUpCalendar, chose another
  // date of the month.
  if (!args.Has("--select")) calendar.SelectDate(date);
  for (const slib::SString& line : calendar.FooterLines()) PrintLine(line);
  return 0;
}

int RunRender(const Arguments& args) {
  SDate month;
  if (args.positional.size() != 1 || !ParseMonth(args.positional[0], month)) return UsageFault("render takes YYYY/MM");
  // -o is a value option only for render; for month and footer it counts as a positional argument,
  // so they reject it as one too many.
  if (!args.Has("-o")) return UsageFault("render needs -o FILE.bmp");
  slib::UCalendar calendar;
  if (int code = SetUpCalendar(args, month, calendar)) return code;
  // The bitmap is sized to the calendar's client area, so the BMP matches what the window would
  // show.
  const slib::SSquare size = calendar.GetClientSize();
  slib::SBitmap client;
  // Create returns an error value, so a true result means the bitmap could not be made.
  if (slib::SError e = client.Create(size.width, size.height, false, 24)) {
    PrintUtf8Line("rcal: " + e.MessageUtf8());
    return 1;
  }
  calendar.DrawAll(client);
  const std::string bytes = client.ToBmpFile();
  // The mapping is resized to exactly the BMP's length before copying, so file.begin() has room
  // for every byte; a failed resize is returned from the callback.
  const slib::SError written = slib::ReplaceFileSafely(slib::FromUtf8(args.Value("-o")), [&bytes](slib::SFileMapper& file) {
    if (slib::SError e = file.Resize(static_cast<int64_t>(bytes.size()))) return e;
    std::copy(bytes.begin(), bytes.end(), file.begin());
    return slib::SError();
  });
  if (written) {
    // Only the path is reported, not the underlying error.
    PrintUtf8Line("rcal: cannot write " + args.Value("-o"));
    return 1;
  }
  return 0;
}

// Adds "-o" to the calendar options; ParseArguments treats "-o" as an option only because it is
// listed here.
std::vector<std::string> WithOutput() {
  std::vector<std::string> options = CalendarValueOptions();
  options.push_back("-o");
  return options;
}

// Registration runs during static initialization, so these calls rely on CalendarValueOptions and
// CalendarFlagOptions building their lists on first use.
CommandRegistration month({"month", "month [YYYY/MM]       the month as the copy command puts it on the clipboard",
                           CalendarValueOptions(), CalendarFlagOptions(), &RunMonth});
CommandRegistration footer({"footer", "footer YYYY/MM/DD     the footer lines of a selected date",
                            CalendarValueOptions(), CalendarFlagOptions(), &RunFooter});
// The details text covers all three calendar commands and appears only once, under render, in the
// sorted usage listing.
CommandRegistration render({"render", "render YYYY/MM -o FILE.bmp  the window's client area as a BMP file",
                            WithOutput(), CalendarFlagOptions(), &RunRender,
                            "    month, footer and render also take: --design CODES (T1W1D5B2), --select DATE,\n"
                            "    --today DATE, --script FILE (default: holidays.txt beside rcal), --memo FILE,\n"
                            "    --format FILE, --background FILE.bmp, --cell W,H, --font FACE, --monochrome,\n"
                            "    --neighbours, --countdown 1,YYYY/MM/DD,RANGE,INTERVAL\n"});

}  // namespace
}  // namespace rcal
