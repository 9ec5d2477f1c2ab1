#include "dates/calendar_systems.h"

#include "dates/lunisolar.h"
#include "slib/ascii.h"

namespace slib {
namespace {

// Day number of 1 March of year 0 in the Julian calendar.
constexpr int64_t kJulianEpoch = 1721118;
constexpr int kDaysIn4JulianYears = 1461;
// For a year that begins on 1 March: the day of the year of the first of
// month i (0 = March) minus 30 i, and the month lengths from March on.
constexpr int kJulianMonthShift[13] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 7, 6};
constexpr int kJulianMonthLengths[12] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29};

// Day number of 1 Muharram of Hijri year 0 (year 1 begins on 16 July 622,
// Julian).
constexpr int64_t kHijriEpoch = 1948086;
constexpr int kDaysIn30HijriYears = 10631;
// Leap days before year c of the 30-year cycle; the leap years are 2, 5, 7,
// 10, 13, 16, 18, 21, 24, 26 and 29.
constexpr int kHijriLeapDaysBefore[31] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5,
                                          5, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 10, 10, 10, 11};

int HijriYearLength(int cycleYear) {
  return 354 + kHijriLeapDaysBefore[cycleYear + 1] - kHijriLeapDaysBefore[cycleYear];
}

}  // namespace

SLocalCalendar::SLocalCalendar() : zoneOffset_(GetTimeZoneOffset()) {}

SDateParts SLocalCalendar::GetDateParts(SDate date) const {
  SDateParts parts;
  date.Decompose(parts.year, parts.month, parts.day);
  parts.weekday = date.GetWeekday();
  return parts;
}

SDateParts SJuliusCalendar::GetDateParts(SDate date) const {
  const int64_t n = date.DayNumber() - kJulianEpoch;
  const int64_t blocks = FloorDiv(n, kDaysIn4JulianYears);
  int64_t year = 4 * blocks;
  int r = static_cast<int>(n - blocks * kDaysIn4JulianYears);
  if (r == kDaysIn4JulianYears - 1) {  // the leap day closing the block
    year += 3;
    r = 365;
  } else {
    year += r / 365;
    r %= 365;
  }
  // r counts the days from 1 March.
  int i = r / 30;
  int b = r % 30 - kJulianMonthShift[i];
  if (b < 0) {
    --i;
    b += kJulianMonthLengths[i];
  }
  SDateParts parts;
  parts.day = b + 1;
  parts.month = i + 3;
  if (parts.month > 12) {
    parts.month -= 12;
    ++year;
  }
  parts.year = static_cast<int>(year);
  parts.weekday = date.GetWeekday();
  return parts;
}

SDateParts SAgriculturalCalendar::GetDateParts(SDate date) const { return LunisolarDateParts(date, ZoneOffset()); }

SDateParts SHijraeCalendar::GetDateParts(SDate date) const {
  const int64_t n = date.DayNumber() - kHijriEpoch;
  const int64_t cycles = FloorDiv(n, kDaysIn30HijriYears);
  const int r = static_cast<int>(n - cycles * kDaysIn30HijriYears);
  int c = r / 354;
  int e = r % 354 - kHijriLeapDaysBefore[c];
  if (e < 0) {  // the day belongs to the year before, which may have 355 days
    --c;
    e += HijriYearLength(c);
  }
  SDateParts parts;
  parts.year = static_cast<int>(30 * cycles + c);
  if (e == 354) {  // the 355th day of a leap year: 30 Dhu al-Hijja
    parts.month = 12;
    parts.day = 30;
  } else {  // months of 30 and 29 days in turn
    parts.month = 2 * (e / 59) + 1;
    e %= 59;
    if (e >= 30) {
      ++parts.month;
      e -= 30;
    }
    parts.day = e + 1;
  }
  parts.weekday = date.GetWeekday();
  return parts;
}

std::unique_ptr<SLocalCalendar> MakeCalendar(char letter) {
  switch (AsciiLower(letter)) {
    case 'a': return std::make_unique<SAgriculturalCalendar>();
    case 'j': return std::make_unique<SJuliusCalendar>();
    case 'h': return std::make_unique<SHijraeCalendar>();
    default: return std::make_unique<SLocalCalendar>();
  }
}

}  // namespace slib
