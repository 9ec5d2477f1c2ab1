/*
 * Checks the date library against fixed values with GoogleTest. It covers day numbers, weekdays,
 * overflowing day and month inputs, and round trips of decomposition over several thousand years
 * and at the ends of the 32-bit range. It also checks week-grid dates, floor modulo, time folding,
 * Julian Dates, zone conversion and system-time conversion. One test uses dates as keys of an
 * SMap.
 */
#include "dates/date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "slib/map.h"
#include "slib/platform.h"

namespace slib {
namespace {

struct Ymd {
  int y, m, d;
};

// Decompose through one call, so all three parts come from the same cached result.
Ymd Parts(SDate date) {
  Ymd p{};
  date.Decompose(p.y, p.m, p.d);
  return p;
}

TEST(SDate, DayNumbersAndWeekdays) {
  EXPECT_EQ(SDate(2000, 1, 1).DayNumber(), 2451545);
  EXPECT_EQ(SDate(2000, 1, 1).GetWeekday(), 6);
  EXPECT_EQ(SDate(1, 1, 1).DayNumber(), 1721426);
  EXPECT_EQ(SDate(0, 0, 0).DayNumber(), 0);
  EXPECT_TRUE(SDate(0, 0, 0).IsNull());
  EXPECT_EQ(SDate(2024, 2, 30), SDate(2024, 3, 1));
  EXPECT_EQ(SDate(2024, 3, 0), SDate(2024, 2, 29));
  EXPECT_EQ(SDate(2024, 0, 1), SDate(2024, 1, 1));
  EXPECT_EQ(SDate(2024, 1, 32), SDate(2024, 2, 1));
  // The default day number is 0, and (0 + 1) % 7 gives 1, so the null date reports Monday.
  EXPECT_EQ(SDate().GetWeekday(), 1);
}

TEST(SDate, DecomposesEveryDayBackToItsParts) {
  // Every day from year -1 to 2401 round-trips, crossing leap days, century
  // days and the last day of 400-year cycles.
  SDate d(-1, 1, 1);
  // d advances one day per inner step in lockstep with the loops, so a single skipped or repeated
  // day fails every later assertion.
  for (int y = -1; y <= 2401; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int day = 1; day <= SDate::DaysInMonth(y, m); ++day, d += 1) {
        Ymd p = Parts(d);
        ASSERT_TRUE(p.y == y && p.m == m && p.d == day) << y << "/" << m << "/" << day;
        ASSERT_EQ(SDate(y, m, day), d);
      }
    }
  }
  // Far outside the years the calendar shows, dates still decompose exactly,
  // so that a date read from a file is written back as the same date.
  for (int32_t n : {INT32_MIN, INT32_MIN + 1, -20000000, -1, 1, 1721426 - 4400 * 366, INT32_MAX}) {
    // Decomposing and then rebuilding must give back the same day number even where the
    // constructor's 32-bit wrap is needed. The list includes INT32_MIN, INT32_MAX and a day below
    // year -4400.
    Ymd p = Parts(SDate::FromDayNumber(n));
    EXPECT_EQ(SDate(p.y, p.m, p.d).DayNumber(), n) << n;
  }
  Ymd null = Parts(SDate());
  EXPECT_EQ(null.y + null.m + null.d, 0);
  // 31 December 2000 ends a 400-year block counted from -4799, and 31 December 1996 ends a
  // four-year block. These reach the quotient-of-4 corrections in Decompose.
  EXPECT_EQ(SDate(2000, 12, 31).GetYear(), 2000);
  EXPECT_EQ(SDate(2000, 12, 31).GetMonth(), 12);
  EXPECT_EQ(SDate(1996, 12, 31).GetDay(), 31);
}

TEST(SDate, YearAndMonthLengths) {
  EXPECT_EQ(SDate::DaysInYear(1900), 365);
  EXPECT_EQ(SDate::DaysInYear(2000), 366);
  // Year 0 and negative years follow the same rules through the 4400-year mapping.
  EXPECT_EQ(SDate::DaysInYear(0), 366);
  EXPECT_EQ(SDate::DaysInYear(-4), 366);
  EXPECT_EQ(SDate::DaysInYear(-100), 365);
  EXPECT_EQ(SDate::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(SDate::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(SDate::DaysInMonth(2024, 13), 0);
  EXPECT_EQ(SDate::DaysInMonth(2024, 0), 0);
  EXPECT_EQ(SDate::DaysInMonth(-4401, 1), 0);
}

TEST(SDate, ArithmeticAndUnsignedOrder) {
  SDate a(2024, 1, 1);
  EXPECT_EQ(a + 31, SDate(2024, 2, 1));
  EXPECT_EQ(SDate(2024, 2, 1) - a, 31);
  EXPECT_EQ(a - SDate(2024, 2, 1), -31);
  // The null date's 0 is the smallest unsigned value, so it sorts first.
  EXPECT_TRUE(SDate() < a);
  EXPECT_TRUE(a >= SDate());
  EXPECT_TRUE(SDate::FromDayNumber(-5) > a);  // negative day numbers sort last
}

TEST(SDate, GridDates) {
  // March 2024 begins on a Friday; a Sunday-first grid starts on 25 February.
  EXPECT_EQ(SDate::GridDate(2024, 3, 0, 0, 0), SDate(2024, 2, 25));
  EXPECT_EQ(SDate::GridDate(2024, 3, 5, 0, 0), SDate(2024, 3, 1));
  EXPECT_EQ(SDate::GridDate(2024, 3, 0, 1, 0), SDate(2024, 2, 26));
  EXPECT_EQ(SDate::GridDate(2024, 3, 0, 5, 0), SDate(2024, 3, 1));
  EXPECT_EQ(SDate::GridDate(2024, 3, 0, 12, 0), SDate(2024, 3, 1));  // 12 mod 7 = Friday
  // Row 5, column 6 with lead 5 is 35 + 6 - 5 = 36 days after 1 March, which is 6 April.
  EXPECT_EQ(SDate::GridDate(2024, 3, 6, 0, 5), SDate(2024, 4, 6));
  EXPECT_EQ(SDate::GridDate(2024, 0, 0, 1, 0), SDate::GridDate(2024, 1, 0, 1, 0));
  EXPECT_TRUE(SDate::GridDate(2024, 13, 0, 0, 0).IsNull());
  EXPECT_TRUE(SDate::GridDate(10000, 1, 0, 0, 0).IsNull());
  EXPECT_TRUE(SDate::GridDate(-1, 1, 0, 0, 0).IsNull());
}

TEST(FloorMod, SignFollowsTheDivisor) {
  EXPECT_EQ(FloorMod(-1, 7), 6);
  EXPECT_EQ(FloorMod(15, 7), 1);
  EXPECT_EQ(FloorMod(5, 1), 0);
  EXPECT_EQ(FloorMod(5, 0), 0);
  EXPECT_EQ(FloorMod(5, -1), 0);
  // With a negative divisor the result takes the divisor's sign: -1 here, not 2.
  EXPECT_EQ(FloorMod(5, -3), -1);
  EXPECT_EQ(FloorMod(-5, -3), -2);
}

TEST(STime, PartsAndNormalisation) {
  // The parts are not range-checked, so the total exceeds a day until it is normalised.
  STime t(25, 61, 61, 1001);
  EXPECT_EQ(t.Milliseconds(), 25 * 3600000 + 61 * 60000 + 61000 + 1001);
  STime u(13, 45, 30, 250);
  EXPECT_EQ(u.GetHour(), 13);
  EXPECT_EQ(u.GetMinute(), 45);
  EXPECT_EQ(u.GetSecond(), 30);
  EXPECT_EQ(u.GetMillisecond(), 250);
  EXPECT_EQ((-u).Milliseconds(), -u.Milliseconds());
  EXPECT_EQ((u + u).Milliseconds(), 2 * u.Milliseconds());

  STime n = STime::FromMilliseconds(-1);
  EXPECT_EQ(n.Normalize(), -1);
  EXPECT_EQ(n.Milliseconds(), STime::kDay - 1);
  STime big = STime::FromMilliseconds(3 * STime::kDay + 5);
  EXPECT_EQ(big.Normalize(), 3);
  EXPECT_EQ(big.Milliseconds(), 5);

  STime f;
  f.SetDayFraction(0.5L);
  EXPECT_EQ(f.Milliseconds(), STime::kDay / 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(f.GetDayFraction()), 0.5);
  // The product is far beyond int32_t, so it saturates.
  f.SetDayFraction(1e30L);
  EXPECT_EQ(f.Milliseconds(), INT32_MAX);
}

TEST(SDateTime, FoldsTheTimeIntoOneDay) {
  SDate d(2024, 3, 1);
  SDateTime before(d, STime::FromMilliseconds(-1));
  EXPECT_EQ(before.Date(), SDate(2024, 2, 29));
  EXPECT_EQ(before.Time(), STime(23, 59, 59, 999));
  SDateTime next(d, STime::FromMilliseconds(STime::kDay));
  EXPECT_EQ(next.Date(), SDate(2024, 3, 2));
  EXPECT_EQ(next.Time().Milliseconds(), 0);
  // Adding -1 hour to midnight of 2 March folds back to 23:00 on 1 March.
  EXPECT_EQ((next + STime(-1, 0, 0, 0)).Date(), d);
}

TEST(SDateTime, JulianDates) {
  EXPECT_EQ(SDateTime(SDate(2000, 1, 1), STime(12, 0, 0, 0)).GetJulianDate(), 2451545.0L);
  EXPECT_EQ(SDateTime(SDate(2000, 1, 1), STime()).GetJulianDate(), 2451544.5L);
  SDateTime t;
  t.SetJulianDate(2451545.25);
  EXPECT_EQ(t.Date(), SDate(2000, 1, 1));
  EXPECT_EQ(t.Time(), STime(18, 0, 0, 0));
  t.SetJulianDate(std::nan(""));
  EXPECT_TRUE(t.Date().IsNull());
}

TEST(SDateTime, ZonesAndSystemTimes) {
  SDateTime utc = UtcOfLocal(SDate(2000, 1, 1), 9 * 3600000);
  EXPECT_EQ(utc.Date(), SDate(1999, 12, 31));
  EXPECT_EQ(utc.Time(), STime(15, 0, 0, 0));
  SDateTime local = LocalOfUtc(utc, 9 * 3600000);
  EXPECT_EQ(local.Date(), SDate(2000, 1, 1));
  EXPECT_EQ(local.Time().Milliseconds(), 0);

  SDateTime moment(SDate(2024, 5, 6), STime(7, 8, 9, 10));
  platform::SystemTime st = moment.ToSystemTime();
  EXPECT_EQ(st.wYear, 2024);
  // 6 May 2024 is a Monday, and the weekday comes from the day number.
  EXPECT_EQ(st.wDayOfWeek, 1);
  EXPECT_EQ(st.wMilliseconds, 10);
  EXPECT_EQ(SDateTime::FromSystemTime(st), moment);

  OverrideTimeZoneOffset(-5 * 3600000);
  EXPECT_EQ(GetTimeZoneOffset(), -5 * 3600000);
  // The override is process-wide, so it is cleared before later tests read the platform offset.
  ClearTimeZoneOffsetOverride();
}

TEST(SDateTime, ClockReadingsAgree) {
  SDate local = SDate::Today();
  SDate utc = SDate::Today(SToken("utc"));
  // The two readings are taken a moment apart, and local and universal dates can differ by at most
  // one day.
  EXPECT_LE(std::abs(local - utc), 1);
  EXPECT_GE(local.GetYear(), 2024);
}

TEST(SMapOfDates, KeysCompareAsDayNumbers) {
  SMap<SDate, SString> memos;
  memos.Add(SDate(2024, 1, 1), SString("new year"));
  // The expectations below require the duplicate key to be stored as its own entry, so the 25
  // December key is at index 2. FindValue must return the first value added.
  memos.Add(SDate(2024, 1, 1), SString("second"));
  memos.Add(SDate(2024, 12, 25), SString("xmas"));
  EXPECT_EQ(memos.FindValue(SDate(2024, 1, 1)).View(), "new year");
  EXPECT_EQ(memos.FindIndex(SDate(2024, 12, 25)), 2);
  EXPECT_EQ(memos.FindIndex(SDate(2023, 12, 25)), -1);
  EXPECT_TRUE(memos.FindValue(SDate()).IsEmpty());
}

}  // namespace
}  // namespace slib
