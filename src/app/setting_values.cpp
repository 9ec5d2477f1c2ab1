/*
 * Converts the design choices to and from two-character codes, and the count-down to and from a
 * comma list. One table, kCodes, drives both directions: ReadDesignCodes looks up each pair of
 * bytes, and WriteDesignCodes emits, for each kind of design in a fixed order, the written code
 * whose number matches the current design.
 */
#include "app/setting_values.h"

#include "formatting/date_text.h"
#include "slib/ascii.h"
#include "slib/number.h"

namespace slib {
namespace {

// The four kinds of design that a code can set.
enum class Design { kHeader, kWeekdayIndex, kLines, kFooter };

struct DesignCode {
  char code[3];
  Design design;
  int value;     // the design's stored number
  // "L0" and "R0" are read as aliases but written back as "T0" and "B0".
  bool written;  // the form SaveSettings writes; the others are only read
};

// Each design number has exactly one code with written set, so WriteDesignCodes gives one code per
// kind for any number listed here.
constexpr DesignCode kCodes[] = {
    {"T1", Design::kHeader, 0, true},       {"L2", Design::kHeader, 1, true},
    {"T0", Design::kHeader, 2, true},       {"L0", Design::kHeader, 2, false},
    {"W1", Design::kWeekdayIndex, 0, true}, {"W0", Design::kWeekdayIndex, 1, true},
    {"D6", Design::kLines, 0, true},        {"D5", Design::kLines, 1, true},
    {"D0", Design::kLines, 2, true},        {"B1", Design::kFooter, 0, true},
    {"B2", Design::kFooter, 1, true},       {"B3", Design::kFooter, 2, true},
    {"R3", Design::kFooter, 3, true},       {"R4", Design::kFooter, 4, true},
    {"B0", Design::kFooter, 5, true},       {"R0", Design::kFooter, 5, false},
};

// The current number of one kind. The footer is handled after the switch so that every path
// returns.
int ValueOf(const SDesigns& designs, Design design) {
  switch (design) {
    case Design::kHeader: return static_cast<int>(designs.header);
    case Design::kWeekdayIndex: return static_cast<int>(designs.weekdayIndex);
    case Design::kLines: return static_cast<int>(designs.lines);
    case Design::kFooter: break;
  }
  return static_cast<int>(designs.footer);
}

void SetValue(SDesigns& designs, Design design, int value) {
  switch (design) {
    case Design::kHeader: designs.header = DesignOf<SHeaderDesign>(value); break;
    case Design::kWeekdayIndex: designs.weekdayIndex = DesignOf<SWeekdayIndexDesign>(value); break;
    case Design::kLines: designs.lines = DesignOf<SLinesDesign>(value); break;
    case Design::kFooter: designs.footer = DesignOf<SFooterDesign>(value); break;
  }
}

}  // namespace

SDesigns ReadDesignCodes(SStringUnion text, SDesigns designs) {
  // Both bytes must exist, so a trailing odd byte ("B3B") is ignored. Only the first byte must be
  // printable and is upper-cased; the second is compared as it is.
  for (const char* p = text.begin(); p + 1 < text.end() && IsPrintableAscii(*p); p += 2) {
    const DesignCode* found = nullptr;
    for (const DesignCode& c : kCodes)
      if (c.code[0] == AsciiUpper(*p) && c.code[1] == p[1]) found = &c;
    // Codes read so far stay applied and later ones are dropped: "T1X9D6" never reaches D6.
    if (!found) break;
    SetValue(designs, found->design, found->value);
  }
  // Kinds that no code set keep the values passed in.
  return designs;
}

SString WriteDesignCodes(const SDesigns& designs) {
  SString text;
  for (Design design : {Design::kHeader, Design::kWeekdayIndex, Design::kLines, Design::kFooter}) {
    for (const DesignCode& c : kCodes)
      if (c.written && c.design == design && c.value == ValueOf(designs, design)) text.Append(c.code);
  }
  return text;
}

void ReadCountDown(SStringUnion text, UCalendarSettings& settings) {
  int32_t v[6];
  // The date's three parts are read as numbers 1 to 3, so "1,2010/4/1,-3,1" gives 1, 2010, 4, 1,
  // -3, 1.
  ReadNumberList(text, v, 6);
  settings.countDownEnabled = v[0] != 0;
  // Year, month and day all zero give the null date; anything else builds SDate from them.
  settings.countDownDate = v[1] == 0 && v[2] == 0 && v[3] == 0 ? SDate() : SDate(v[1], v[2], v[3]);
  settings.countDownRange = v[4];
  settings.countDownInterval = v[5];
}

SString WriteCountDown(const UCalendarSettings& settings) {
  // The date goes through DateToText, which pads it, for example to "2010/04/01".
  return FormatNumber(settings.countDownEnabled ? 1 : 0) + "," + DateToText(settings.countDownDate) + "," +
         FormatNumber(settings.countDownRange) + "," + FormatNumber(settings.countDownInterval);
}

}  // namespace slib
