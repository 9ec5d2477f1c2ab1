/*
 * Moves the calendar and shell settings to and from the registry's name-to-text map through one
 * row table, kRows. Each row names a value and holds a reader that parses its text into the
 * settings and a writer that formats it back. ReadSettingsMap applies the rows in table order and
 * skips empty texts unless the row says otherwise. WriteSettingsMap writes every row in the same
 * order, then adds the application title, web site and install directory. Readers clamp or ignore
 * numbers out of range, so any stored text gives usable settings.
 */
#include "app/settings_map.h"

#include <algorithm>

#include "app/setting_values.h"
#include "slib/ascii.h"
#include "slib/number.h"

namespace slib {
namespace {

// The stored transparency is clamped to 0 to 240.
constexpr int kMaxTransparency = 240;
// A font size outside 8 to 255 is ignored, and that size keeps its current value.
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 255;
// The margins the options offer; a stored value beyond them would make the
// window and its drawing area overflow.
constexpr int kMaxMargin = 1000;

// Bundles the two targets so that every row's reader and writer share one signature.
struct Settings {
  UCalendarSettings& calendar;
  UShellSettings& shell;
};

struct Row {
  const char* name;
  void (*read)(SStringUnion text, Settings& s);
  SString (*write)(Settings& s);
  // When false, an empty or missing value leaves the field untouched.
  bool readWhenAbsent;  // assigned from the empty text when the value is missing
};

// Two numbers as "a,b".
SString Pair(int a, int b) { return FormatNumber(a) + "," + FormatNumber(b); }

// A name list: an empty one is kept as " " so that it reads back as written.
SString NameList(SString& names) {
  // Changes the setting itself, which is why WriteSettingsMap takes the calendar settings as
  // non-const. ReadSettingsMap skips an empty text for these rows, so a written empty list would
  // not read back as empty, while " " does.
  if (names.IsEmpty()) names = " ";
  return names;
}

// The colour rows differ only in their field.
template <SColor UCalendarSettings::*field>
Row ColorRow(const char* name) {
  // The member pointer is a template argument, so the lambdas capture nothing and convert to the
  // row's plain function pointers.
  return {name, [](SStringUnion t, Settings& s) { s.calendar.*field = SColor::FromText(t); },
          [](Settings& s) { return (s.calendar.*field).ToText(); }, false};
}

SString WriteFlags(const UCalendarSettings& c) {
  // The case of each letter carries one flag: upper case for on.
  SString flags(c.monochromeMode ? "P" : "p");
  flags.Append(c.showNeighbourMonths ? "N" : "n");
  return flags;
}

void ReadFlags(SStringUnion text, UCalendarSettings& c) {
  // Reading stops at the first byte that is not printable. Unknown letters are skipped, and a
  // later letter overrides an earlier one for the same flag.
  for (const char* p = text.begin(); p < text.end() && IsPrintableAscii(*p); ++p) {
    switch (*p) {
      case 'P': c.monochromeMode = true; break;
      case 'p': c.monochromeMode = false; break;
      case 'N': c.showNeighbourMonths = true; break;
      case 'n': c.showNeighbourMonths = false; break;
      default: break;
    }
  }
}

void ReadFontSizes(SStringUnion text, UCalendarSettings& c) {
  int32_t sizes[4];
  ReadNumberList(text, sizes, 4);
  int* fields[4] = {&c.largeFontSize, &c.mediumFontSize, &c.smallFontSize, &c.microFontSize};
  // Each size is checked on its own, so "300,12,10,9" keeps the large size and takes the other
  // three.
  for (int i = 0; i < 4; ++i)
    if (sizes[i] >= kMinFontSize && sizes[i] <= kMaxFontSize) *fields[i] = sizes[i];
}

// The values in the order they are applied and written.
const Row kRows[] = {
    {"BackgroundImage", [](SStringUnion t, Settings& s) { s.shell.backgroundImagePath = SString(t); },
     [](Settings& s) { return s.shell.backgroundImagePath; }, true},
    {"FontFace", [](SStringUnion t, Settings& s) { s.calendar.fontFace = SString(t); },
     [](Settings& s) { return s.calendar.fontFace; }, true},
    {"FirstDayOfWeek", [](SStringUnion t, Settings& s) { s.calendar.firstDayOfWeek = ReadInteger(t); },
     [](Settings& s) { return FormatNumber(s.calendar.firstDayOfWeek); }, true},
    {"Position",
     [](SStringUnion t, Settings& s) {
       int32_t xy[2];
       ReadNumberList(t, xy, 2);
       // Any non-empty text marks the position as known, whatever numbers it holds.
       s.shell.hasPosition = true;
       s.shell.position = SPoint(xy[0], xy[1]);
     },
     [](Settings& s) { return Pair(s.shell.position.x, s.shell.position.y); }, false},
    {"Transparance",
     [](SStringUnion t, Settings& s) { s.shell.transparency = std::clamp(ReadInteger(t), 0, kMaxTransparency); },
     [](Settings& s) { return FormatNumber(s.shell.transparency); }, true},
    {"CellSize",
     [](SStringUnion t, Settings& s) {
       int32_t size[2];
       ReadNumberList(t, size, 2);
       // Both sides go through ClampCellSize, so stored extremes cannot reach the layout.
       s.calendar.cellSize = ClampCellSize(SSquare(size[0], size[1]));
     },
     [](Settings& s) { return s.calendar.cellSize.ToText(); }, false},
    {"Margin",
     [](SStringUnion t, Settings& s) {
       const SMargin m = SMargin::FromText(t);
       // Each side is clamped to 0 to kMaxMargin on its own.
       auto side = [](int32_t v) { return std::clamp(v, 0, kMaxMargin); };
       s.calendar.margin = SMargin(side(m.left), side(m.top), side(m.right), side(m.bottom));
     },
     [](Settings& s) { return s.calendar.margin.ToText(); }, false},
    {"FormatWeekdayName", [](SStringUnion t, Settings& s) { s.calendar.weekdayNames = SString(t); },
     [](Settings& s) { return NameList(s.calendar.weekdayNames); }, false},
    {"FormatMonthName", [](SStringUnion t, Settings& s) { s.calendar.monthNames = SString(t); },
     [](Settings& s) { return NameList(s.calendar.monthNames); }, false},
    {"FormatEra", [](SStringUnion t, Settings& s) { s.calendar.eraTable = SString(t); },
     [](Settings& s) { return NameList(s.calendar.eraTable); }, false},
    {"FontSize", [](SStringUnion t, Settings& s) { ReadFontSizes(t, s.calendar); },
     [](Settings& s) {
       const UCalendarSettings& c = s.calendar;
       // Four numbers in the order ReadFontSizes expects: large, medium, small, micro.
       return Pair(c.largeFontSize, c.mediumFontSize) + "," + Pair(c.smallFontSize, c.microFontSize);
     },
     false},
    ColorRow<&UCalendarSettings::headerColor>("ColorHeader"),
    ColorRow<&UCalendarSettings::footerColor>("ColorFooter"),
    ColorRow<&UCalendarSettings::selectionColor>("ColorSelection"),
    ColorRow<&UCalendarSettings::todayColor>("ColorToday"),
    ColorRow<&UCalendarSettings::backgroundColor>("ColorBackground"),
    ColorRow<&UCalendarSettings::normalColor>("Color01"),
    ColorRow<&UCalendarSettings::semiHolidayColor>("Color02"),
    ColorRow<&UCalendarSettings::holidayColor>("Color03"),
    ColorRow<&UCalendarSettings::nationalHolidayColor>("Color04"),
    ColorRow<&UCalendarSettings::customHolidayColor>("Color05"),
    {"CountDown", [](SStringUnion t, Settings& s) { ReadCountDown(t, s.calendar); },
     [](Settings& s) { return WriteCountDown(s.calendar); }, false},
    {"Design",
     [](SStringUnion t, Settings& s) { s.calendar.designs = ReadDesignCodes(t, s.calendar.designs); },
     [](Settings& s) { return WriteDesignCodes(s.calendar.designs); }, false},
    {"Flags", [](SStringUnion t, Settings& s) { ReadFlags(t, s.calendar); },
     [](Settings& s) { return WriteFlags(s.calendar); }, false},
    // Whether the background image shapes the window: no option page offers
    // it, so the key is where a user turns it on ("1") or off ("0").
    {"WindowShape", [](SStringUnion t, Settings& s) { s.calendar.shapeWindow = ReadInteger(t) != 0; },
     [](Settings& s) { return SString(s.calendar.shapeWindow ? "1" : "0"); }, false},
};

}  // namespace

void ReadSettingsMap(const SMapText& values, UCalendarSettings& calendar, UShellSettings& shell) {
  Settings settings{calendar, shell};
  for (const Row& row : kRows) {
    // Only rows with readWhenAbsent receive an empty text; those fields are then assigned from it.
    const SString text = values.FindValue(SString(row.name));
    if (!text.IsEmpty() || row.readWhenAbsent) row.read(text, settings);
  }
}

SMapText WriteSettingsMap(UCalendarSettings& calendar, const UShellSettings& shell, const USettingsInfo& info) {
  // The shell settings are copied because the writers take non-const Settings. The calendar
  // settings are not copied, so NameList's " " stays in them.
  UShellSettings shellCopy = shell;
  Settings settings{calendar, shellCopy};
  SMapText values;
  // Rows are written in table order, one entry per row.
  for (const Row& row : kRows) values.Add(SString(row.name), row.write(settings));
  // The application title goes under the empty name, the key's default value.
  values.Add(SString(), info.applicationTitle);
  values.Add(SString("WebSite"), info.webSite);
  values.Add(SString("InstallDirectory"), info.installDirectory);
  return values;
}

}  // namespace slib
