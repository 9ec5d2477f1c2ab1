/*
 * Turns the calendar options of the month, footer and render commands into a set-up UCalendar.
 * SetUpCalendar works in a fixed order: it applies the settings, then loads the holiday script,
 * memos, formats and background, then sets the month, and only then today and the selection,
 * because selecting needs the month already shown. File faults return 1 through FileFault or
 * LoadScript, and malformed options return 2 through UsageFault. The two option lists are what the
 * commands register as their value and flag options.
 */
#include "cli/calendar_options.h"

#include "app/setting_values.h"
#include "slib/language.h"
#include "slib/number.h"
#include "slib/path.h"

namespace rcal {
namespace {

using slib::SString;

// LoadScript prints this before the file's error only when the script gave no line messages.
const char kScriptFault[] = "rcal: holiday script: ";

SString Path(const std::string& utf8) { return slib::FromUtf8(utf8); }

// Reports a file that cannot be read and returns 1, the exit code for file faults.
int FileFault(const std::string& what, slib::SError e) {
  PrintUtf8Line("rcal: " + what + ": " + e.MessageUtf8());
  return 1;
}

}  // namespace

// A function-local static, so command registrations made during static initialization in other
// files find the list already built.
const std::vector<std::string>& CalendarValueOptions() {
  static const std::vector<std::string> options = {"--design", "--select",     "--today", "--script", "--memo",
                                                   "--format", "--background", "--cell",  "--font",   "--countdown"};
  return options;
}

const std::vector<std::string>& CalendarFlagOptions() {
  static const std::vector<std::string> options = {"--monochrome", "--neighbours"};
  return options;
}

bool ParseMonth(const std::string& text, slib::SDate& month) {
  // "2024/02" has one slash, so the first parse fails and "2024/02/01" is tried; "2024/02/15"
  // parses directly, and only its year and month are used by SetUpCalendar.
  return ParseDate(text, month) || ParseDate(text + "/01", month);
}

int SetUpCalendar(const Arguments& args, slib::SDate month, slib::UCalendar& calendar) {
  slib::UCalendarSettings settings = calendar.GetSettings();
  settings.designs = slib::ReadDesignCodes(Path(args.Value("--design")));
  if (args.Has("--cell")) {
    int32_t size[2];
    // "W,H" gives width then height.
    slib::ReadNumberList(Path(args.Value("--cell")), size, 2);
    settings.cellSize = slib::SSquare(size[0], size[1]);
  }
  if (args.Has("--font")) settings.fontFace = Path(args.Value("--font"));
  // Both flags are assigned whether given or not, so an absent flag turns the mode off.
  settings.monochromeMode = args.Has("--monochrome");
  settings.showNeighbourMonths = args.Has("--neighbours");
  if (args.Has("--countdown")) slib::ReadCountDown(Path(args.Value("--countdown")), settings);
  calendar.ApplySettings(settings);

  // The holidays.txt beside the program is used only when --script is absent and the file exists;
  // a missing default file is not a fault.
  const SString beside = slib::ModuleFolderFile(SString("holidays.txt"));
  if (args.Has("--script")) {
    if (int code = LoadScript(Path(args.Value("--script")), calendar.holidays, kScriptFault)) return code;
  } else if (slib::IsFile(beside)) {
    if (int code = LoadScript(beside, calendar.holidays, kScriptFault)) return code;
  }
  if (args.Has("--memo")) {
    if (slib::SError e = calendar.LoadMemos(Path(args.Value("--memo")))) return FileFault("memo file", e);
  }
  if (args.Has("--format")) calendar.LoadFormats(Path(args.Value("--format")));
  if (args.Has("--background")) {
    if (slib::SError e = calendar.LoadBackground(Path(args.Value("--background")))) return FileFault("background", e);
  }

  // The month must be set before --select, since SelectDate fails when the shown month has no cell
  // for the date.
  calendar.SetMonth(month.GetYear(), month.GetMonth());
  slib::SDate date;
  if (args.Has("--today")) {
    if (!ParseDate(args.Value("--today"), date)) return UsageFault("--today takes YYYY/MM/DD");
    calendar.SetToday(date);
  }
  if (args.Has("--select")) {
    if (!ParseDate(args.Value("--select"), date)) return UsageFault("--select takes YYYY/MM/DD");
    if (!calendar.SelectDate(date)) return UsageFault("--select: the month shows no cell for " + args.Value("--select"));
  }
  return 0;
}

}  // namespace rcal
