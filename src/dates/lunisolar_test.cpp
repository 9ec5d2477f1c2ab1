#include "dates/lunisolar.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace slib {
namespace {

constexpr int32_t kJapan = 9 * 3600000;

struct LunisolarCase {
  int y, m, d;          // Gregorian
  int year, month, day;  // lunisolar
  int rokuyo;           // 0: not checked
};

// Leap months (month + 12), their ends, new years and the winter-solstice
// month, in Japan.
const LunisolarCase kJapaneseDates[] = {
    {2007, 1, 1, 2006, 11, 13, 5},   {2006, 8, 24, 2006, 19, 1, 0},   {2006, 9, 21, 2006, 19, 29, 0},
    {2006, 9, 22, 2006, 8, 1, 0},    {2012, 4, 21, 2012, 15, 1, 0},   {2012, 5, 20, 2012, 15, 30, 0},
    {2012, 5, 21, 2012, 4, 1, 0},    {2014, 10, 24, 2014, 21, 1, 0},  {2017, 6, 24, 2017, 17, 1, 0},
    {2020, 5, 23, 2020, 16, 1, 0},   {2023, 3, 22, 2023, 14, 1, 0},   {2025, 7, 25, 2025, 18, 1, 0},
    {2024, 2, 9, 2023, 12, 30, 0},   {2024, 2, 10, 2024, 1, 1, 1},    {2025, 1, 29, 2025, 1, 1, 0},
    {2033, 8, 25, 2033, 19, 1, 0},   {2033, 12, 22, 2033, 23, 1, 0},  {2034, 2, 19, 2034, 1, 1, 0},
    // The winter solstice of 2128 falls seconds after midnight: the day
    // after it still belongs to the 11th month begun on 12/22.
    {2128, 12, 23, 2128, 11, 2, 0},  {2129, 3, 15, 2129, 1, 25, 0},   {2129, 3, 20, 2129, 2, 1, 0},
    // A month that began in the winter quarter keeps its number past the
    // equinox, although the next quarter would number it 2.
    {3044, 3, 21, 3044, 1, 30, 0},   {3044, 3, 22, 3044, 3, 1, 0},
};

TEST(Lunisolar, JapaneseDates) {
  for (const LunisolarCase& c : kJapaneseDates) {
    for (bool kept : {false, true}) {
      SDate date(c.y, c.m, c.d);
      SDateParts p = kept ? LunisolarDateParts(date, kJapan) : ComputeLunisolarDateParts(date, kJapan);
      EXPECT_EQ(p.year, c.year) << c.y << "/" << c.m << "/" << c.d;
      EXPECT_EQ(p.month, c.month) << c.y << "/" << c.m << "/" << c.d;
      EXPECT_EQ(p.day, c.day) << c.y << "/" << c.m << "/" << c.d;
      // The six-day cycle restarts with each month; a leap month counts as
      // the month of its number.
      EXPECT_EQ(p.weekday, (p.month + p.day - 2) % 6 + 1);
      if (c.rokuyo) {
        EXPECT_EQ(p.weekday, c.rokuyo) << c.y << "/" << c.m << "/" << c.d;
      }
    }
  }
}

// The first days and numbers of the months of 2000..2040 as the almanac
// reckons them from an accurate ephemeris (testdata/astronomy_reference.txt).
// The method parts from the almanac only in the autumn of 2033: the month
// from 2033/08/25 holds no principal term and the one from 2033/11/22 holds
// two (the minor snow and the winter solstice). Numbering by the quarter, the
// method makes the first a leap 7th and the next three 8 to 10; the almanac
// keeps 8 to 11, the 11th holding the solstice, and puts the leap month after
// it, the leap 11th from 2033/12/22 that the method gives too (its "two leap
// months in 2033"). No new moon of these years lies within the series' error
// (two minutes) of midnight in Japan, so every month starts on the same day.
TEST(Lunisolar, MonthsAsTheAlmanacReckonsThem) {
  struct Known {
    int y, m, d, month;  // a month start and the method's number for it
  };
  const Known kKnown[] = {{2033, 8, 25, 19}, {2033, 9, 23, 8}, {2033, 10, 23, 9}, {2033, 11, 22, 10}};
  const auto months = ruvane::testing::ReferenceRows(
      RUVANE_SOURCE_DIR "/src/dates/testdata/astronomy_reference.txt", "month");
  ASSERT_GT(months.size(), 500u) << "testdata/astronomy_reference.txt not read";
  for (const auto& r : months) {
    const SDate first{int(r[0]), int(r[1]), int(r[2])};
    int month = int(r[3]);
    for (const Known& k : kKnown)
      if (first == SDate(k.y, k.m, k.d)) month = k.month;
    const SDateParts p = LunisolarDateParts(first, kJapan);
    const SDateParts before = LunisolarDateParts(first - 1, kJapan);
    EXPECT_TRUE(p.day == 1 && p.month == month && before.day >= 29)
        << first.GetYear() << "/" << first.GetMonth() << "/" << first.GetDay() << ": " << p.month << "/" << p.day
        << ", not " << month << "/1; the day before " << before.month << "/" << before.day;
  }
}

// The month starts kept between conversions give what a fresh computation
// gives, 1873..2100, with two zones asked in turn as the display and the
// holiday script do. `everyDay` false checks every 7th day and the days
// around each month start.
void CheckKeptAgainstRecomputed(bool everyDay) {
  const SDate last(2100, 12, 31);
  for (SDate d(1873, 1, 1); d <= last; d += 1) {
    for (int32_t zone : {kJapan, 0}) {
      SDateParts kept = LunisolarDateParts(d, zone);
      if (!everyDay && d.DayNumber() % 7 != 0 && kept.day > 2 && kept.day < 29) continue;
      SDateParts fresh = ComputeLunisolarDateParts(d, zone);
      ASSERT_TRUE(kept.year == fresh.year && kept.month == fresh.month && kept.day == fresh.day &&
                  kept.weekday == fresh.weekday)
          << d.GetYear() << "/" << d.GetMonth() << "/" << d.GetDay() << " zone " << zone;
    }
  }
}

TEST(Lunisolar, KeptMonthStartsAgreeWithRecomputation) { CheckKeptAgainstRecomputed(false); }

// Every day: half a minute or more. scripts/test runs it natively,
// scripts/lunisolar-sweep natively and under Wine.
TEST(Lunisolar, DISABLED_KeptMonthStartsAgreeEveryDay) { CheckKeptAgainstRecomputed(true); }

// Every day of the years is the next day of the same month after the day
// before, or the first day of another month, and no month runs past 30.
void CheckConsecutiveDays(int firstYear, int lastYear, int32_t zone) {
  const SDate last(lastYear, 12, 31);
  SDate d(firstYear, 1, 1);
  SDateParts before = LunisolarDateParts(d - 1, zone);
  for (; d <= last; d += 1) {
    const SDateParts p = LunisolarDateParts(d, zone);
    const bool sameMonth = p.year == before.year && p.month == before.month;
    ASSERT_TRUE(p.day >= 1 && p.day <= 30 && (sameMonth ? p.day == before.day + 1 : p.day == 1))
        << d.GetYear() << "/" << d.GetMonth() << "/" << d.GetDay() << " zone " << zone << ": " << p.year << " "
        << p.month << " " << p.day << " after " << before.year << " " << before.month << " " << before.day;
    before = p;
  }
}

// The years around each place where days once ran on or a month changed its
// number halfway, in the zone where it happened, and a spread of others.
TEST(Lunisolar, ConsecutiveDaysFormMonths) {
  const struct {
    int first, last;
    int32_t zone;
  } spans[] = {{2128, 2129, kJapan}, {2690, 2691, 0}, {324, 325, 0},       {3043, 3044, kJapan},
               {3415, 3416, kJapan}, {3062, 3063, 0}, {1, 2, kJapan},      {3998, 3999, 0}};
  for (const auto& s : spans) CheckConsecutiveDays(s.first, s.last, s.zone);
}

// Years 1..3999 in both zones: seconds natively; scripts/test runs it.
TEST(Lunisolar, DISABLED_ConsecutiveDaysFormMonthsEveryYear) {
  for (int32_t zone : {kJapan, 0}) CheckConsecutiveDays(1, 3999, zone);
}

TEST(Lunisolar, FarDatesStayInRange) {
  // The series are meant for the present centuries; elsewhere the results
  // only have to stay well-formed.
  for (SDate d : {SDate(1, 1, 1), SDate(0, 1, 1), SDate(9999, 12, 31), SDate(), SDate::FromDayNumber(-5)}) {
    SDateParts p = LunisolarDateParts(d, kJapan);
    EXPECT_GE(p.month, 1);
    EXPECT_LE(p.month, 24);
    EXPECT_GE(p.weekday, 1);
    EXPECT_LE(p.weekday, 6);
  }
}

}  // namespace
}  // namespace slib
