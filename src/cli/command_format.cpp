// rcal format: the date format language on a date (and a time).
//   rcal format FORMAT DATE [TIME]
//   rcal format --header N DATE [TIME]    the default header format of slot N
//   rcal format --footer N DATE [TIME]    the default footer format of slot N
#include <string>

#include "cli/command.h"
#include "formatting/date_format.h"
#include "formatting/default_formats.h"
#include "slib/language.h"

namespace rcal {
namespace {

// Digit groups of a text split at the separators; false when a group is
// empty, too long or not all digits.
bool ReadGroups(const std::string& text, const std::string& separators, int maxDigits, int* groups,
                int count) {
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    size_t stop = i + 1 < count ? text.find(separators[static_cast<size_t>(i)], at) : text.size();
    if (stop == std::string::npos) return false;
    std::string digits = text.substr(at, stop - at);
    if (digits.empty() || digits.size() > static_cast<size_t>(maxDigits) ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    groups[i] = std::stoi(digits);
    at = stop + 1;
  }
  return true;
}

// YYYY/MM/DD, a real date of the years 1 to 9999.
bool ParseDate(const std::string& text, slib::SDate& date) {
  int p[3];
  if (!ReadGroups(text, "//", 4, p, 3) || p[0] < 1 || p[1] < 1 || p[1] > 12 || p[2] < 1 ||
      p[2] > slib::SDate::DaysInMonth(p[0], p[1]))
    return false;
  date = slib::SDate(p[0], p[1], p[2]);
  return true;
}

// HH:MM:SS or HH:MM:SS.mmm
bool ParseTime(const std::string& text, slib::STime& time) {
  int p[4] = {0, 0, 0, 0};
  const bool withMilliseconds = text.find('.') != std::string::npos;
  if (!ReadGroups(text, "::.", withMilliseconds ? 3 : 2, p, withMilliseconds ? 4 : 3) || p[0] > 23 ||
      p[1] > 59 || p[2] > 59)
    return false;
  time = slib::STime(p[0], p[1], p[2], p[3]);
  return true;
}

// The slot of --header or --footer: 0 to 3.
bool ParseSlot(const std::string& text, int& slot) {
  if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + slib::kFormatSlots) return false;
  slot = text[0] - '0';
  return true;
}

int RunFormat(const Arguments& args) {
  const bool header = args.Has("--header");
  const bool footer = args.Has("--footer");
  if (header && footer) return UsageFault("format takes --header or --footer, not both");
  const bool defaultFormat = header || footer;

  slib::SString format;
  const size_t first = defaultFormat ? 0 : 1;  // the position of DATE
  if (args.positional.size() < first + 1 || args.positional.size() > first + 2)
    return UsageFault(defaultFormat ? "format --header/--footer takes DATE [TIME]" : "format takes FORMAT DATE [TIME]");
  if (defaultFormat) {
    int slot = 0;
    const std::string option = header ? "--header" : "--footer";
    if (!ParseSlot(args.Value(option), slot)) return UsageFault("the slot of " + option + " is 0 to 3");
    format = slib::SelectLanguageText((header ? slib::kDefaultHeaderFormats : slib::kDefaultFooterFormats)[slot]);
  } else {
    format = slib::FromUtf8(args.positional[0]);
  }

  slib::SDate date;
  if (!ParseDate(args.positional[first], date))
    return UsageFault("malformed date " + args.positional[first] + " (use YYYY/MM/DD)");
  const slib::SString era = args.Has("--era") ? slib::FromUtf8(args.Value("--era"))
                                              : slib::SelectLanguageText(slib::kDefaultEraTable);
  if (args.positional.size() == first + 1) {
    PrintLine(slib::FormatDate(format, date, era));
    return 0;
  }
  slib::STime time;
  if (!ParseTime(args.positional[first + 1], time))
    return UsageFault("malformed time " + args.positional[first + 1] + " (use HH:MM:SS[.mmm])");
  PrintLine(slib::FormatDateTime(format, date, time, era));
  return 0;
}

CommandRegistration registration({"format",
                                  "format FORMAT|--header N|--footer N DATE [TIME]   a date in a format, or in "
                                  "the default header or footer of slot N (0..3)",
                                  {"--header", "--footer"},
                                  {},
                                  &RunFormat});

}  // namespace
}  // namespace rcal
