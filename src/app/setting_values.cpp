#include "app/setting_values.h"

#include "formatting/date_text.h"
#include "slib/number.h"

namespace slib {
namespace {

enum class Design { kHeader, kWeekdayIndex, kLines, kFooter };

struct DesignCode {
  char code[3];
  Design design;
  int value;
  bool written;  // the form SaveSettings writes; the others are only read
};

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

int& Slot(SDesigns& designs, Design design) {
  switch (design) {
    case Design::kHeader: return designs.header;
    case Design::kWeekdayIndex: return designs.weekdayIndex;
    case Design::kLines: return designs.lines;
    default: return designs.footer;
  }
}

}  // namespace

SDesigns ReadDesignCodes(SStringUnion text, SDesigns designs) {
  for (const char* p = text.begin(); p + 1 < text.end() && *p >= 0x20 && *p <= 0x7E; p += 2) {
    const char first = *p >= 'a' && *p <= 'z' ? static_cast<char>(*p - 'a' + 'A') : *p;
    const DesignCode* found = nullptr;
    for (const DesignCode& c : kCodes)
      if (c.code[0] == first && c.code[1] == p[1]) found = &c;
    if (!found) break;
    Slot(designs, found->design) = found->value;
  }
  return designs;
}

SString WriteDesignCodes(const SDesigns& designs) {
  SString text;
  SDesigns copy = designs;
  for (Design design : {Design::kHeader, Design::kWeekdayIndex, Design::kLines, Design::kFooter}) {
    for (const DesignCode& c : kCodes)
      if (c.written && c.design == design && c.value == Slot(copy, design)) text.Append(c.code);
  }
  return text;
}

void ReadCountDown(SStringUnion text, UCalendar& calendar) {
  int32_t v[6];
  ReadNumberList(text, v, 6);
  calendar.countDownEnabled = v[0] != 0;
  calendar.countDownDate = v[1] == 0 && v[2] == 0 && v[3] == 0 ? SDate() : SDate(v[1], v[2], v[3]);
  calendar.countDownRange = v[4];
  calendar.countDownInterval = v[5];
}

SString WriteCountDown(const UCalendar& calendar) {
  return FormatNumber(calendar.countDownEnabled ? 1 : 0) + "," + DateToText(calendar.countDownDate) + "," +
         FormatNumber(calendar.countDownRange) + "," + FormatNumber(calendar.countDownInterval);
}

}  // namespace slib
