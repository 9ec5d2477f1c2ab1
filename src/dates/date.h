// Dates, times of day and instants.
//
// SDate is the Julian Day Number of a proleptic Gregorian date (1 January
// 2000 = 2451545; 0 = no date). Years are astronomical (year 0 exists).
// STime is milliseconds since midnight; SDateTime the pair, with the time
// folded into one day. Weekdays: 0 = Sunday ... 6 = Saturday.
#pragma once

#include <cstdint>

#include "slib/token.h"

namespace slib {

namespace platform {
struct SystemTime;
}

// a mod b with the sign of b: 0..b-1 for b > 1, b+1..0 for b < -1, and 0 for
// b in -1..1.
int FloorMod(int a, int b);
// a div b rounded toward minus infinity (b > 0).
int64_t FloorDiv(int64_t a, int64_t b);

class SDate {
 public:
  constexpr SDate() = default;
  // Day d of month m of year y; the day is added linearly (day 0 is the last
  // day of the previous month), a month below 1 counts as January, and
  // (0, 0, 0) is the null date.
  SDate(int year, int month, int day);
  static constexpr SDate FromDayNumber(int32_t n) { SDate d; d.n_ = n; return d; }

  constexpr int32_t DayNumber() const { return n_; }
  constexpr bool IsNull() const { return n_ == 0; }
  constexpr bool IsNotNull() const { return n_ != 0; }

  static int DaysInYear(int year);
  // 0 for a month outside 1..12 or a year below -4400.
  static int DaysInMonth(int year, int month);

  // (0, 0, 0) for the null date. The last result is kept per thread.
  void Decompose(int& year, int& month, int& day) const;
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetWeekday() const { return static_cast<int>((static_cast<uint32_t>(n_) + 1u) % 7u); }

  SDate& operator+=(int days) { n_ = static_cast<int32_t>(static_cast<uint32_t>(n_) + static_cast<uint32_t>(days)); return *this; }
  SDate& operator-=(int days) { return *this += -days; }
  friend SDate operator+(SDate d, int days) { return d += days; }
  friend SDate operator-(SDate d, int days) { return d -= days; }
  // Signed difference in days.
  friend int operator-(SDate a, SDate b) { return static_cast<int>(static_cast<uint32_t>(a.n_) - static_cast<uint32_t>(b.n_)); }

  // Equality, and an order on the day numbers taken as unsigned, so that the
  // null date sorts before every date.
  friend constexpr bool operator==(SDate a, SDate b) { return a.n_ == b.n_; }
  friend constexpr bool operator!=(SDate a, SDate b) { return a.n_ != b.n_; }
  friend constexpr bool operator<(SDate a, SDate b) { return a.Unsigned() < b.Unsigned(); }
  friend constexpr bool operator>=(SDate a, SDate b) { return !(a < b); }
  friend constexpr bool operator>(SDate a, SDate b) { return b < a; }
  friend constexpr bool operator<=(SDate a, SDate b) { return !(b < a); }

  // The computer's date: local for the tag "loc", else UTC.
  static SDate Today(SToken tag = SToken("loc"));
  // The date in row `row`, column `column` of a week grid of the month whose
  // weeks start on firstWeekday (month 0 counts as January); null for a month
  // outside 0..12 or a year outside 0..9999.
  static SDate GridDate(int year, int month, int column, int firstWeekday, int row);

 private:
  constexpr uint32_t Unsigned() const { return static_cast<uint32_t>(n_); }
  int32_t n_ = 0;
};

class STime {
 public:
  static constexpr int32_t kDay = 86400000;

  constexpr STime() = default;
  STime(int hours, int minutes, int seconds, int milliseconds);
  static constexpr STime FromMilliseconds(int32_t ms) { STime t; t.ms_ = ms; return t; }

  constexpr int32_t Milliseconds() const { return ms_; }
  int GetHour() const { return ms_ / 3600000; }
  int GetMinute() const { return (ms_ % 3600000) / 60000; }
  int GetSecond() const { return (ms_ % 60000) / 1000; }
  int GetMillisecond() const { return ms_ % 1000; }

  friend STime operator+(STime a, STime b) { return FromMilliseconds(static_cast<int32_t>(static_cast<uint32_t>(a.ms_) + static_cast<uint32_t>(b.ms_))); }
  STime operator-() const { return FromMilliseconds(static_cast<int32_t>(0u - static_cast<uint32_t>(ms_))); }
  friend constexpr bool operator==(STime a, STime b) { return a.ms_ == b.ms_; }
  friend constexpr bool operator!=(STime a, STime b) { return a.ms_ != b.ms_; }

  // The time as a fraction of a day, and back (truncated toward zero).
  long double GetDayFraction() const { return static_cast<long double>(ms_) / kDay; }
  void SetDayFraction(long double fraction);
  // Folds the time into 0..kDay-1 and returns the carry in days.
  int Normalize();

 private:
  int32_t ms_ = 0;
};

class SDateTime {
 public:
  constexpr SDateTime() = default;
  // The time is folded into one day, the carry added to the date.
  SDateTime(SDate date, STime time);

  constexpr SDate Date() const { return date_; }
  constexpr STime Time() const { return time_; }
  SDateTime operator+(STime t) const { return SDateTime(date_, time_ + t); }
  friend constexpr bool operator==(SDateTime a, SDateTime b) { return a.date_ == b.date_ && a.time_ == b.time_; }

  // The astronomical Julian Date on this value's time scale: noon of a day is
  // its day number.
  long double GetJulianDate() const;
  // Sets the instant from a Julian Date, to the millisecond (truncated).
  void SetJulianDate(double jd);

  static SDateTime Now(SToken tag = SToken("loc"));
  platform::SystemTime ToSystemTime() const;
  static SDateTime FromSystemTime(const platform::SystemTime& t);

 private:
  SDate date_;
  STime time_;
};

// The universal instant of local midnight of a date, and the local instant of
// a universal one, for a zone offset in milliseconds (local = UTC + offset).
SDateTime UtcOfLocal(SDate date, int32_t zoneOffset);
SDateTime LocalOfUtc(SDateTime instant, int32_t zoneOffset);

// Milliseconds to add to universal time to get the computer's local standard
// time (daylight saving not applied); 0 when the system cannot say.
int32_t GetTimeZoneOffset();
// Replaces the computer's zone offset for the whole process (the
// command-line tool's --zone); clear it with ClearTimeZoneOffsetOverride.
void OverrideTimeZoneOffset(int32_t zoneOffset);
void ClearTimeZoneOffsetOverride();

}  // namespace slib
