// The holiday scripts shipped beside the program, one per language: each
// compiles in its code page; its holidays of 2000-2050 equal the public
// holidays of its country in the reference dataset (npm's date-holidays, in
// data/reference) date for date, but for the differences listed here with
// their reasons; and it puts every day that follows the sun (the solar terms,
// the days counted from them, the equinox holidays) of 1948-2099 on the local
// day of the accurate instant in its zone, as the table
// data/reference/solar-terms.csv gives it (written from an ephemeris by
// tools/solar-terms.mjs).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "holidays/holiday_script.h"
#include "holidays/script_test_support.h"
#include "slib/language.h"
#include "slib/path.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;

// A festival on the day the sun passes `longitude` degrees, moved by
// `daysAfter` days, from `firstYear` on.
struct SunDay {
  const char* festival;
  int longitude;
  // Days added to the local day of the instant: -1 puts the festival on the day before, 87 on the
  // 87th day after.
  int daysAfter = 0;
  // Table years before this are left out of the expectations; 0 keeps every year of the table.
  int firstYear = 0;
};

// A holiday of the dataset that the script does not give, or the reverse,
// for a reason the script cannot or should not follow. It covers the days of
// years `from`..`to` (and of `weekday`, unless -1) on one side that carry a
// name holding `name` (a dataset name or a festival of the script).
struct KnownDifference {
  // True for a date the dataset marks public while the script does not; it is compared with
  // inDataset, so an entry explains only one side.
  bool datasetOnly;
  // Matched as a substring of any name on that side, in UTF-8.
  const char* name;
  // Both years inclusive, compared with SDate::GetYear.
  int from, to;
  // A weekday as SDate::GetWeekday numbers it (0 is Sunday), or kAnyWeekday.
  int weekday;
  // Printed only when the entry explains no date at all.
  const char* reason;
};
constexpr bool kDatasetOnly = true;
constexpr bool kScriptOnly = false;
constexpr int kAnyWeekday = -1;

// One shipped script: the code page and language to load it under, its zone, the sun days to check
// and the dataset with its explained differences.
struct ShippedScript {
  const char* file;
  int codePage;
  const char* language;
  // 540 is nine hours and 480 eight; ReadTermDays multiplies it by 60000 for LocalOfUtc.
  int zoneMinutes;  // east of universal time
  std::vector<SunDay> sunDays;
  const char* dataset;  // under data/reference
  std::vector<KnownDifference> known;
};

// The 24 solar terms from the March equinox on, 15 degrees apart.
std::vector<SunDay> SolarTerms(const std::vector<const char*>& names) {
  std::vector<SunDay> terms;
  // Term i lies at i*15 degrees, so the seventh name is at 90 and the thirteenth at 180; daysAfter
  // and firstYear stay 0.
  for (size_t i = 0; i < names.size(); ++i) terms.push_back({names[i], static_cast<int>(i) * 15});
  return terms;
}

// Takes a by value and returns it with b's entries after its own.
std::vector<SunDay> Joined(std::vector<SunDay> a, const std::vector<SunDay>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One entry per shipped script; each TEST_P below runs once for every entry.
const ShippedScript kScripts[] = {
    {"holidays-ja.txt", 932, "ja", 540,
     Joined(SolarTerms({"春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
                        "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"}),
            {{"春分の日", 0, 0, 1949}, {"秋分の日", 180, 0, 1948}, {"節分", 315, -1}, {"彼岸入り", 0, -3},
             {"彼岸明け", 0, 3}, {"彼岸入り", 180, -3}, {"彼岸明け", 180, 3}, {"八十八夜", 315, 87},
             {"二百十日", 315, 209}, {"入梅", 80}, {"半夏生", 100}, {"土用入り", 27}, {"土用入り", 117},
             {"土用入り", 207}, {"土用入り", 297}}),
     "date-holidays-3.39.2-jp.csv",
     {{kScriptOnly, "国民の休日", 2032, 2032, kAnyWeekday, "the dataset misses the citizens' holiday of 21 September"},
      {kScriptOnly, "国民の休日", 2049, 2049, kAnyWeekday, "the dataset misses the citizens' holiday of 21 September"}}},
    {"holidays-en.txt", 1252, "en", 540,
     Joined(SolarTerms({"Vernal Equinox", "Clear and Bright", "Grain Rain", "Beginning of Summer", "Grain Full",
                        "Grain in Ear", "Summer Solstice", "Minor Heat", "Major Heat", "Beginning of Autumn",
                        "End of Heat", "White Dew", "Autumnal Equinox", "Cold Dew", "Frost's Descent",
                        "Beginning of Winter", "Minor Snow", "Major Snow", "Winter Solstice", "Minor Cold",
                        "Major Cold", "Beginning of Spring", "Rain Water", "Awakening of Insects"}),
            {{"Vernal Equinox Day", 0, 0, 1949}, {"Autumnal Equinox Day", 180, 0, 1948}}),
     "date-holidays-3.39.2-jp.csv",
     {{kScriptOnly, "Citizens' Holiday", 2032, 2032, kAnyWeekday, "the dataset misses the citizens' holiday of 21 September"},
      {kScriptOnly, "Citizens' Holiday", 2049, 2049, kAnyWeekday, "the dataset misses the citizens' holiday of 21 September"}}},
    {"holidays-kr.txt", 949, "kr", 540,
     SolarTerms({"춘분", "청명", "곡우", "입하", "소만", "망종", "하지", "소서", "대서", "입추", "처서", "백로",
                 "추분", "한로", "상강", "입동", "소설", "대설", "동지", "소한", "대한", "입춘", "우수", "경칩"}),
     "date-holidays-3.39.2-kr.csv",
     {{kDatasetOnly, "한글날", 2000, 2012, kAnyWeekday, "Hangul Day was no public holiday from 1991 to 2012"},
      {kScriptOnly, "제헌절", 2000, 2007, kAnyWeekday, "Constitution Day was a public holiday until 2007"},
      {kScriptOnly, "선거", 2000, 2050, kAnyWeekday, "election days are set for each election; the dataset has none"},
      {kScriptOnly, "임시공휴일", 2000, 2050, kAnyWeekday, "temporary holidays are announced one by one"},
      {kScriptOnly, "대체공휴일", 2028, 2028, 5,
       "National Foundation Day inside Chuseok: its substitute and Chuseok's fall on one day, so the next "
       "day off follows; the dataset gives one day"},
      {kScriptOnly, "대체공휴일", 2047, 2047, 2, "as in 2028"}}},
    {"holidays-ch.txt", 936, "ch", 480,
     Joined(SolarTerms({"春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露",
                        "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "惊蛰"}),
            {{"清明节", 15, 0, 2008}}),
     "date-holidays-3.39.2-cn.csv",
     {{kDatasetOnly, "", 2021, 2021, kAnyWeekday, "the dataset holds the arrangement announced for 2021"},
      {kDatasetOnly, "妇女节", 2000, 2050, kAnyWeekday, "a half day off for women only: a festival in the script"},
      {kDatasetOnly, "青年节", 2000, 2050, kAnyWeekday, "a half day off for young people only: a festival"},
      {kDatasetOnly, "儿童节", 2000, 2050, kAnyWeekday, "a day off for children only: a festival"},
      {kDatasetOnly, "建军节", 2000, 2050, kAnyWeekday, "a half day off for the army only: a festival"},
      {kDatasetOnly, "清明节", 2000, 2007, kAnyWeekday, "Qingming became a holiday in 2008"},
      {kDatasetOnly, "端午节", 2000, 2007, kAnyWeekday, "the Dragon Boat Festival became a holiday in 2008"},
      {kDatasetOnly, "中秋节", 2000, 2007, kAnyWeekday, "the Mid-Autumn Festival became a holiday in 2008"},
      {kDatasetOnly, "春节", 2000, 2007, kAnyWeekday,
       "New Year's Eve was a day off only in 2008-2013 and from 2025; the dataset gives it every year"},
      {kDatasetOnly, "春节", 2014, 2024, kAnyWeekday, "as above"},
      {kScriptOnly, "春节", 2000, 2007, kAnyWeekday,
       "the third day of the year is off except in 2008-2013; the dataset never gives it"},
      {kScriptOnly, "春节", 2014, 2050, kAnyWeekday, "as above"},
      {kScriptOnly, "劳动节", 2000, 2007, kAnyWeekday, "Labour Day was three days until 2007"},
      {kScriptOnly, "劳动节", 2025, 2050, kAnyWeekday, "Labour Day is two days from 2025"}}},
    {"holidays-tw.txt", 950, "tw", 480,
     Joined(SolarTerms({"春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至", "小暑", "大暑", "立秋", "處暑", "白露",
                        "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "驚蟄"}),
            {{"民族掃墓節", 15, 0, 2008}}),
     "date-holidays-3.39.2-tw.csv",
     {{kDatasetOnly, "初四", 2000, 2050, kAnyWeekday,
       "the dataset gives the fourth and fifth days of the year every year; they are off only for weekend days"},
      {kDatasetOnly, "新年假期", 2000, 2050, kAnyWeekday, "as for the fourth day"},
      {kDatasetOnly, "兒童節", 2000, 2010, kAnyWeekday, "Children's Day was no day off from 1998 to 2010"},
      {kScriptOnly, "民族掃墓節", 2000, 2007, kAnyWeekday,
       "Tomb Sweeping Day was 5 April until 2007; the dataset takes the solar term"},
      {kScriptOnly, "補假", 2000, 2050, 5, "a Saturday holiday is made up on the Friday before; the dataset has few"},
      {kScriptOnly, "兒童節補假", 2011, 2050, kAnyWeekday,
       "Children's Day moves when it falls on Tomb Sweeping Day; the dataset does not move it"},
      {kScriptOnly, "春節補假", 2044, 2044, kAnyWeekday, "the dataset puts its fourth day on the third"},
      {kDatasetOnly, "中秋節", 2039, 2039, kAnyWeekday,
       "the dataset is a day early: the eighth month begins with the new moon of 18 September, 16:23 in +0800"},
      {kScriptOnly, "中秋節", 2039, 2039, kAnyWeekday, "as above: 2 October, and its substitute on Monday 3 October"}}},
};

// SetUp loads the parameter's file and fails the test with the first compile message, or with a
// note that the file is absent.
class ShippedScriptTest : public ::testing::TestWithParam<ShippedScript> {
 protected:
  void SetUp() override {
    SArray<SString> messages;
    ASSERT_FALSE(script.Load(ModuleFolderFile(SString(GetParam().file)), messages))
        << GetParam().file << ": " << (messages.Count() ? std::string(messages[0].View()) : "not found beside the test");
  }
  // Compares UTF-8 names exactly, so a festival whose text merely contains the name does not count
  // here.
  bool HasFestival(SDate date, const std::string& name) const {
    const std::vector<std::string> names = FestivalNames(script, date);
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  ScopedLocale locale{GetParam().codePage, GetParam().language};
  SHolidayScript script;
};

struct TermDay {
  int year;
  int longitude;
  // The table's instant turned into the local calendar day of the script's zone.
  SDate day;  // the local day of the instant
};

// The table's instants ("1948,0,1948-03-20T16:56:48Z") as local days of a zone.
std::vector<TermDay> ReadTermDays(int zoneMinutes) {
  // The table has one header line, then a year, a longitude and a UTC instant on each line. Lines
  // that do not scan into all eight fields are skipped.
  std::ifstream csv(RUVANE_SOURCE_DIR "/data/reference/solar-terms.csv");
  std::vector<TermDay> days;
  std::string line;
  std::getline(csv, line);  // header
  while (std::getline(csv, line)) {
    int year, longitude, y, mo, d, h, mi, s;
    if (std::sscanf(line.c_str(), "%d,%d,%d-%d-%dT%d:%d:%dZ", &year, &longitude, &y, &mo, &d, &h, &mi, &s) != 8) continue;
    // Moves the instant by the zone. 1948-03-20T16:56:48Z in +09:00 becomes 01:56:48 on 21 March,
    // and that local day is the one the script must give.
    const SDateTime local = LocalOfUtc(SDateTime(SDate(y, mo, d), STime(h, mi, s, 0)), zoneMinutes * 60000);
    days.push_back({year, longitude, local.Date()});
  }
  return days;
}

TEST_P(ShippedScriptTest, PutsTheSunDaysOnTheDaysOfTheAccurateInstants) {
  const std::vector<TermDay> terms = ReadTermDays(GetParam().zoneMinutes);
  // 152 years (1948..2099) of 30 rows each.
  ASSERT_EQ(terms.size(), 152u * 30u) << "data/reference/solar-terms.csv not read";
  struct Expected {
    SDate day;
    const SunDay* sunDay;
  };
  std::vector<Expected> expected;
  // Each sun day of the script is expected on each table day of its longitude from firstYear on,
  // moved by daysAfter. A longitude shared by several sun days yields one expectation for each.
  for (const TermDay& t : terms)
    for (const SunDay& s : GetParam().sunDays)
      if (s.longitude == t.longitude && t.year >= s.firstYear) expected.push_back({t.day + s.daysAfter, &s});
  // In date order, so that the lunisolar rules of the script reuse their months.
  std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) { return a.day < b.day; });

  int wrong = 0;
  for (const Expected& e : expected) {
    // The festival must be on the expected day and on neither neighbour. A rule that lands a day
    // off, or that matches on two days in a row, fails.
    const bool right = HasFestival(e.day, e.sunDay->festival) && !HasFestival(e.day - 1, e.sunDay->festival) &&
                       !HasFestival(e.day + 1, e.sunDay->festival);
    // Only the first ten failures are reported, while wrong still counts them all.
    if (!right && ++wrong <= 10) ADD_FAILURE() << e.sunDay->festival << " is not on " << IsoDate(e.day) << " alone";
  }
  EXPECT_EQ(wrong, 0) << "of " << expected.size();
}

// The dataset's public holidays by date: "date,type,substitute,name".
std::map<std::string, std::vector<std::string>> ReadDataset(const char* file) {
  std::ifstream csv(std::string(RUVANE_SOURCE_DIR "/data/reference/") + file);
  std::map<std::string, std::vector<std::string>> days;
  std::string line;
  while (std::getline(csv, line)) {
    std::vector<std::string> fields;
    std::stringstream parts(line);
    // At most three fields are split off, so a comma inside the name stays in it; getline then
    // takes the rest of the line as the name.
    for (std::string field; fields.size() < 3 && std::getline(parts, field, ',');) fields.push_back(field);
    std::string name;
    std::getline(parts, name);
    // Only rows typed "public" count; several names on one date gather under that date.
    if (fields.size() == 3 && fields[1] == "public") days[fields[0]].push_back(name);
  }
  return days;
}

TEST_P(ShippedScriptTest, AgreesWithTheReferenceDatasetFrom2000To2050) {
  const std::map<std::string, std::vector<std::string>> dataset = ReadDataset(GetParam().dataset);
  ASSERT_GT(dataset.size(), 400u) << GetParam().dataset << " not read";
  const std::vector<KnownDifference>& known = GetParam().known;
  // For each known difference, the number of dates it explained.
  std::vector<int> seen(known.size());
  int unexplained = 0;
  for (SDate date(2000, 1, 1); date < SDate(2051, 1, 1); date += 1) {
    const auto found = dataset.find(IsoDate(date));
    const bool inDataset = found != dataset.end();
    // IsPublicHoliday counts kind 4, and kind 3 only off Sundays. Dates where it agrees with the
    // dataset need no explanation.
    if (IsPublicHoliday(script, date) == inDataset) continue;
    // The names searched are those of the side that has the holiday: the dataset's names, or the
    // script's festival texts.
    const std::vector<std::string> names = inDataset ? found->second : FestivalNames(script, date);
    // The first entry of the right side whose years, weekday and name all fit explains the date;
    // later entries are not tried for it.
    const auto explained = std::find_if(known.begin(), known.end(), [&](const KnownDifference& k) {
      return k.datasetOnly == inDataset && k.from <= date.GetYear() && date.GetYear() <= k.to &&
             (k.weekday == kAnyWeekday || k.weekday == date.GetWeekday()) &&
             std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(k.name) != n.npos; });
    });
    if (explained != known.end()) {
      // Counted so that a known difference that no longer explains any date fails below.
      ++seen[explained - known.begin()];
    } else if (++unexplained <= 10) {
      std::string list;
      for (const std::string& n : names) list += " " + n;
      ADD_FAILURE() << IsoDate(date) << (inDataset ? " is a holiday only in the dataset:" : " is a holiday only in the script:")
                    << list;
    }
  }
  EXPECT_EQ(unexplained, 0);
  // Each entry must have explained at least one date, so one the script or the dataset has
  // outgrown fails with its reason.
  for (size_t i = 0; i < known.size(); ++i)
    EXPECT_GT(seen[i], 0) << "no longer a difference: " << known[i].name << " " << known[i].from << ": " << known[i].reason;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ShippedScript>& info) {
                           // The language makes the last part of each test's name, such as
                           // Languages/ShippedScriptTest.AgreesWithTheReferenceDatasetFrom2000To2050/kr.
                           return std::string(info.param.language);
                         });

}  // namespace
}  // namespace slib
