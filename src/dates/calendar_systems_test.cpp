#include "dates/calendar_systems.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace slib {
namespace {

struct Ymdw {
  int y, m, d, w;
};

::testing::AssertionResult PartsAre(const SDateParts& p, const Ymdw& e) {
  if (p.year == e.y && p.month == e.m && p.day == e.d && (e.w < 0 || p.weekday == e.w))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << p.year << "/" << p.month << "/" << p.day << " weekday " << p.weekday;
}

TEST(Calendar, Gregorian) {
  SLocalCalendar gregorian;
  EXPECT_TRUE(PartsAre(gregorian.GetDateParts(SDate(2000, 1, 1)), {2000, 1, 1, 6}));
  EXPECT_TRUE(PartsAre(gregorian.GetDateParts(SDate()), {0, 0, 0, 1}));
}

TEST(Calendar, JulianDates) {
  SJuliusCalendar julian;
  EXPECT_TRUE(PartsAre(julian.GetDateParts(SDate(2000, 1, 1)), {1999, 12, 19, 6}));
  EXPECT_TRUE(PartsAre(julian.GetDateParts(SDate(1582, 10, 15)), {1582, 10, 5, 5}));
  EXPECT_TRUE(PartsAre(julian.GetDateParts(SDate(2000, 3, 13)), {2000, 2, 29, -1}));
  EXPECT_TRUE(PartsAre(julian.GetDateParts(SDate(2000, 3, 14)), {2000, 3, 1, -1}));
  EXPECT_TRUE(PartsAre(julian.GetDateParts(SDate(2024, 3, 13)), {2024, 2, 29, -1}));
}

TEST(Calendar, JulianCountsEveryDayFromMarchOfYear0) {
  // Walk the days of the Julian calendar one by one from 1 March of year 0
  // (day number 1721118) to the year 4000 and compare.
  SJuliusCalendar julian;
  int y = 0, m = 3, d = 1;
  for (SDate date = SDate::FromDayNumber(1721118); y < 4000; date += 1) {
    ASSERT_TRUE(PartsAre(julian.GetDateParts(date), {y, m, d, date.GetWeekday()})) << y << "/" << m << "/" << d;
    static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int length = kLengths[m - 1] + (m == 2 && y % 4 == 0 ? 1 : 0);
    if (++d > length) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
}

TEST(Calendar, HijriDates) {
  SHijraeCalendar hijri;
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(2000, 1, 1)), {1420, 9, 24, 6}));
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(622, 7, 19)), {1, 1, 1, -1}));
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(622, 7, 18)), {0, 12, 29, -1}));
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(2007, 1, 20)), {1428, 1, 1, -1}));
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(2008, 1, 10)), {1429, 1, 1, -1}));
  // 1428 is a leap year of the cycle: its last month has 30 days, and the
  // days before keep their own dates.
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(2008, 1, 2)), {1428, 12, 23, -1}));
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(2008, 1, 3)), {1428, 12, 24, -1}));
  EXPECT_TRUE(PartsAre(hijri.GetDateParts(SDate(2008, 1, 9)), {1428, 12, 30, -1}));
}

TEST(Calendar, HijriDaysFollowOneAnother) {
  // From 1 Muharram of year 1 to the year 9999: each day is the day after
  // the one before, months alternate 30 and 29 days, and the twelfth month
  // has 30 days exactly in the leap years of the 30-year cycle.
  SHijraeCalendar hijri;
  SDate date(622, 7, 19);
  SDateParts before = hijri.GetDateParts(date);
  for (date += 1; date <= SDate(9999, 12, 31); date += 1) {
    const SDateParts p = hijri.GetDateParts(date);
    const bool leap = (14 + 11 * before.year) % 30 < 11;
    const int length = before.month == 12 ? (leap ? 30 : 29) : 30 - (before.month + 1) % 2;
    const bool next = before.day < length ? p.year == before.year && p.month == before.month && p.day == before.day + 1
                                          : p.day == 1 && (before.month < 12 ? p.year == before.year && p.month == before.month + 1
                                                                             : p.year == before.year + 1 && p.month == 1);
    ASSERT_TRUE(next) << before.year << "/" << before.month << "/" << before.day << " then " << p.year << "/" << p.month
                      << "/" << p.day;
    before = p;
  }
}

struct HijriMonth {
  int year, month;
  SDate first;
};

// The first days of the months around 1900..2100 as an independent
// implementation of the civil Islamic calendar gives them (testdata/).
std::vector<HijriMonth> ReferenceMonths() {
  std::ifstream in(RUVANE_SOURCE_DIR "/src/dates/testdata/hijri_month_starts.txt");
  std::vector<HijriMonth> months;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int hy, hm, y, m, d;
    if (fields >> hy >> hm >> y >> m >> d) months.push_back({hy, hm, SDate(y, m, d)});
  }
  return months;
}

TEST(Calendar, HijriMatchesTheCivilIslamicCalendar1900To2100) {
  const std::vector<HijriMonth> months = ReferenceMonths();
  ASSERT_GT(months.size(), 2480u) << "testdata/hijri_month_starts.txt not read";
  SHijraeCalendar hijri;
  size_t i = 0;
  for (SDate date(1900, 1, 1); date <= SDate(2100, 12, 31); date += 1) {
    while (i + 1 < months.size() && months[i + 1].first <= date) ++i;
    ASSERT_LE(months[i].first, date);
    ASSERT_TRUE(PartsAre(hijri.GetDateParts(date), {months[i].year, months[i].month, date - months[i].first + 1, -1}))
        << date.GetYear() << "/" << date.GetMonth() << "/" << date.GetDay();
  }
}

TEST(Calendar, ChosenByLetterWithTheComputersZone) {
  OverrideTimeZoneOffset(9 * 3600000);
  for (char letter : {'A', 'a'}) EXPECT_NE(dynamic_cast<SAgriculturalCalendar*>(MakeCalendar(letter).get()), nullptr);
  for (char letter : {'J', 'j'}) EXPECT_NE(dynamic_cast<SJuliusCalendar*>(MakeCalendar(letter).get()), nullptr);
  for (char letter : {'H', 'h'}) EXPECT_NE(dynamic_cast<SHijraeCalendar*>(MakeCalendar(letter).get()), nullptr);
  for (char letter : {'G', 'g', 'X', '\0', '%'}) EXPECT_EQ(typeid(*MakeCalendar(letter)), typeid(SLocalCalendar));

  auto lunisolar = MakeCalendar('A');
  EXPECT_EQ(lunisolar->ZoneOffset(), 9 * 3600000);
  EXPECT_TRUE(PartsAre(lunisolar->GetDateParts(SDate(2007, 1, 1)), {2006, 11, 13, 5}));
  // The new moon of 12 August 2026 is at 17:37 UT: the 12th begins a month
  // in Greenwich, not in Japan.
  EXPECT_EQ(lunisolar->GetDateParts(SDate(2026, 8, 12)).day, 30);
  lunisolar->SetZoneOffset(0);
  EXPECT_EQ(lunisolar->GetDateParts(SDate(2026, 8, 12)).day, 1);
  ClearTimeZoneOffsetOverride();
}

}  // namespace
}  // namespace slib
