/*
 * Converts between proleptic Gregorian dates and 32-bit day numbers, and joins a date with a
 * millisecond time of day into an instant. The constructor counts days from 1 January of year
 * -4799 using floor divisions. Decompose reverses that count through 400-year, century, four-year
 * and one-year blocks, and caches its last result per thread. Every SDateTime passes its time
 * through STime::Normalize, so the zone helpers and the Julian Date conversions can rely on that
 * folding. The zone offset comes from the platform unless a process-wide override is set.
 */
#include "dates/date.h"

#include <cmath>
#include <limits>
#include <optional>

#include "slib/platform.h"

namespace slib {
namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int64_t kDaysIn400Years = 146097;
// Day number of 1 January of year -4799, the start of the arithmetic.
constexpr int64_t kEpochOffset = 31738;

bool IsLeap(int year) { return SDate::DaysInYear(year) == 366; }

// The length of a month of any year (DaysInMonth answers 0 below -4400).
int MonthLength(int year, int month) { return kMonthLengths[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0); }

struct DecomposedDay {
  int32_t n = 0;
  int year = 0, month = 0, day = 0;
  bool valid = false;
};
thread_local DecomposedDay t_lastDecomposed;

std::optional<int32_t>& ZoneOverride() {
  static std::optional<int32_t> value;
  return value;
}

}  // namespace

int FloorMod(int a, int b) {
  // Divisors -1, 0 and 1 return before the %, so there is no division by zero and no INT_MIN % -1.
  // Example: FloorMod(-1, 7) gets r = -1 and returns 6, and FloorMod(5, -3) gets r = 2 and returns
  // -1.
  if (b >= -1 && b <= 1) return 0;
  int r = a % b;
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  // Only a negative a is corrected, which matches floor division only for b > 0. Example:
  // FloorDiv(-1, 4) gets q = 0 with remainder -1 and returns -1.
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

SDate::SDate(int year, int month, int day) {
  if (year == 0 && month == 0 && day == 0) return;
  // Floor divisions keep the 400-year cycle exact before year -4799 too.
  const int64_t c = static_cast<int64_t>(year) + 4799;
  // For 1 January 2000, c = 6799 and n = 2481635 + 1699 - 67 + 16 = 2483283, which becomes 2451545
  // after the offset.
  int64_t n = 365 * c + FloorDiv(c, 4) - FloorDiv(c, 100) + FloorDiv(c, 400);
  // The i <= 12 bound makes a month of 13 or more add a whole year, and a month below 2 adds
  // nothing. Example: (2024, 3, 1) adds 31 + 29.
  for (int i = 1; i < month && i <= 12; ++i) n += kMonthLengths[i - 1] + (i == 2 && IsLeap(year) ? 1 : 0);
  n += static_cast<int64_t>(day) - 1 - kEpochOffset;
  // Going through unsigned types wraps the count to 32 bits instead of clamping it.
  n_ = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
}

int SDate::DaysInYear(int year) {
  // 4400 is a multiple of 400, so moving a negative year into 0..4399 keeps its leap status. For
  // example, -100 becomes 4300 and has 365 days, and -4 becomes 4396 and has 366.
  if (year < 0) year = static_cast<int>(year % 4400 + 4400) % 4400;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365;
}

int SDate::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12 || year < -4400) return 0;
  return MonthLength(year, month);
}

void SDate::Decompose(int& year, int& month, int& day) const {
  if (n_ == 0) {
    year = month = day = 0;
    return;
  }
  DecomposedDay& cache = t_lastDecomposed;
  if (!cache.valid || cache.n != n_) {
    // Because the blocks start at year -4799, each century year and each 400-divisible year falls
    // at the end of its block. So a long block's extra day only shows up as a quotient of 4 on its
    // final day.
    const int64_t n = static_cast<int64_t>(n_) + kEpochOffset;
    int64_t y = -4799 + 400 * FloorDiv(n, kDaysIn400Years);
    int64_t r = n - kDaysIn400Years * FloorDiv(n, kDaysIn400Years);
    int64_t q = r / 36524;
    y += 100 * q;
    r %= 36524;
    if (q == 4) {  // the last day of a 400-year cycle
      y -= 100;
      r += 36524;
    }
    y += 4 * (r / 1461);
    r %= 1461;
    int64_t e = r / 365;
    y += e;
    r %= 365;
    if (e == 4) {  // 31 December of a leap year
      y -= 1;
      r += 365;
    }
    int m = 1;
    // Whole months are subtracted while the remainder covers them, and m < 12 stops at December.
    // Example: r = 59 in a leap year leaves 28 after January, which is below 29, so the result is
    // 29 February.
    for (int length; m < 12 && r >= (length = MonthLength(static_cast<int>(y), m)); ++m) r -= length;
    cache = DecomposedDay{n_, static_cast<int>(y), m, static_cast<int>(r) + 1, true};
  }
  year = cache.year;
  month = cache.month;
  day = cache.day;
}

int SDate::GetYear() const { int y, m, d; Decompose(y, m, d); return y; }
int SDate::GetMonth() const { int y, m, d; Decompose(y, m, d); return m; }
int SDate::GetDay() const { int y, m, d; Decompose(y, m, d); return d; }

SDate SDate::Today(SToken tag) { return SDateTime::Now(tag).Date(); }

SDate SDate::GridDate(int year, int month, int column, int firstWeekday, int row) {
  if (month < 0 || month > 12 || year < 0 || year > 9999) return SDate();
  SDate first(year, month < 1 ? 1 : month, 1);
  // lead is how many days, 0..6, the first of the month comes after the grid's first column.
  // firstWeekday is reduced mod 7, so any integer works.
  int lead = FloorMod(first.GetWeekday() - FloorMod(firstWeekday, 7), 7);
  return first + static_cast<int>(7LL * row + column - lead);
}

STime::STime(int hours, int minutes, int seconds, int milliseconds) {
  int64_t t = 3600000LL * hours + 60000LL * minutes + 1000LL * seconds + milliseconds;
  ms_ = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(t)));
}

void STime::SetDayFraction(long double fraction) {
  long double t = std::trunc(fraction * kDay);
  // Out-of-range values saturate instead of overflowing.
  if (!(t >= std::numeric_limits<int32_t>::min())) t = std::numeric_limits<int32_t>::min();
  if (!(t <= std::numeric_limits<int32_t>::max())) t = std::numeric_limits<int32_t>::max();
  ms_ = static_cast<int32_t>(t);
}

int STime::Normalize() {
  int64_t carry = FloorDiv(ms_, kDay);
  ms_ = static_cast<int32_t>(ms_ - carry * kDay);
  return static_cast<int>(carry);
}

SDateTime::SDateTime(SDate date, STime time) : date_(date), time_(time) { date_ += time_.Normalize(); }

long double SDateTime::GetJulianDate() const {
  // Negative day numbers are read as unsigned, as SDate orders them. Midnight is half a day before
  // noon: 1 January 2000 at 00:00 gives 2451544.5.
  return static_cast<long double>(static_cast<uint32_t>(date_.DayNumber())) +
         static_cast<long double>(time_.Milliseconds()) / STime::kDay - 0.5L;
}

void SDateTime::SetJulianDate(double jd) {
  const double a = jd + 0.5;
  if (!std::isfinite(a) || a >= 2147483648.0 || a <= -2147483649.0) {
    *this = SDateTime();
    return;
  }
  const double whole = std::trunc(a);
  date_ = SDate::FromDayNumber(static_cast<int32_t>(whole));
  time_ = STime::FromMilliseconds(static_cast<int32_t>((a - whole) * 86400000.0));
}

SDateTime SDateTime::Now(SToken tag) {
  return FromSystemTime(tag == SToken("loc") ? platform::LocalTime() : platform::UniversalTime());
}

platform::SystemTime SDateTime::ToSystemTime() const {
  int y, m, d;
  date_.Decompose(y, m, d);
  auto w = [](int v) { return static_cast<uint16_t>(v); };
  return platform::SystemTime{w(y), w(m), w(date_.GetWeekday()), w(d), w(time_.GetHour()),
                              w(time_.GetMinute()), w(time_.GetSecond()), w(time_.GetMillisecond())};
}

SDateTime SDateTime::FromSystemTime(const platform::SystemTime& t) {
  return SDateTime(SDate(t.wYear, t.wMonth, t.wDay), STime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds));
}

SDateTime UtcOfLocal(SDate date, int32_t zoneOffset) { return SDateTime(date, -STime::FromMilliseconds(zoneOffset)); }

SDateTime LocalOfUtc(SDateTime instant, int32_t zoneOffset) { return instant + STime::FromMilliseconds(zoneOffset); }

int32_t GetTimeZoneOffset() {
  if (ZoneOverride()) return *ZoneOverride();
  int32_t bias = 0;
  // The bias is in minutes with local = UTC - bias, so it is negated and scaled: a bias of -540
  // gives 32400000.
  return platform::TimeZoneBias(bias) ? -bias * 60000 : 0;
}

void OverrideTimeZoneOffset(int32_t zoneOffset) { ZoneOverride() = zoneOffset; }
void ClearTimeZoneOffsetOverride() { ZoneOverride().reset(); }

}  // namespace slib
