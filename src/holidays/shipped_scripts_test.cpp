// The holiday scripts shipped beside the program, one per language: each
// compiles in its code page, and puts every day that follows the sun (the
// solar terms, the days counted from them, the equinox holidays) of
// 1948-2099 on the local day of the accurate instant in its zone, as the
// table data/reference/solar-terms.csv gives it (written from an ephemeris by
// tools/solar-terms.mjs).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "holidays/holiday_script.h"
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
  int daysAfter = 0;
  int firstYear = 0;
};

struct ShippedScript {
  const char* file;
  int codePage;
  const char* language;
  int zoneMinutes;  // east of universal time
  std::vector<SunDay> sunDays;
};

// The 24 solar terms from the March equinox on, 15 degrees apart.
std::vector<SunDay> SolarTerms(const std::vector<const char*>& names) {
  std::vector<SunDay> terms;
  for (size_t i = 0; i < names.size(); ++i) terms.push_back({names[i], static_cast<int>(i) * 15});
  return terms;
}

std::vector<SunDay> Joined(std::vector<SunDay> a, const std::vector<SunDay>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const ShippedScript kScripts[] = {
    {"holidays-ja.txt", 932, "ja", 540,
     Joined(SolarTerms({"春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
                        "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"}),
            {{"春分の日", 0, 0, 1949}, {"秋分の日", 180, 0, 1948}, {"節分", 315, -1}, {"彼岸入り", 0, -3},
             {"彼岸明け", 0, 3}, {"彼岸入り", 180, -3}, {"彼岸明け", 180, 3}, {"八十八夜", 315, 87},
             {"二百十日", 315, 209}, {"入梅", 80}, {"半夏生", 100}, {"土用入り", 27}, {"土用入り", 117},
             {"土用入り", 207}, {"土用入り", 297}})},
};

class ShippedScriptTest : public ::testing::TestWithParam<ShippedScript> {
 protected:
  void SetUp() override {
    SArray<SString> messages;
    ASSERT_FALSE(script.Load(ModuleFolderFile(SString(GetParam().file)), messages))
        << GetParam().file << ": " << (messages.Count() ? std::string(messages[0].View()) : "not found beside the test");
  }
  bool HasFestival(SDate date, const std::string& name) const {
    const SMap<SString, SString> pairs = script.GetFestivals(date);
    for (int i = 0; i < pairs.Count(); ++i)
      if (ToUtf8(pairs.Value(i)) == name) return true;
    return false;
  }

  ScopedLocale locale{GetParam().codePage, GetParam().language};
  SHolidayScript script;
};

std::string IsoDate(SDate date) {
  int y, m, d;
  date.Decompose(y, m, d);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
  return text;
}

struct TermDay {
  int year;
  int longitude;
  SDate day;  // the local day of the instant
};

// The table's instants ("1948,0,1948-03-20T16:56:48Z") as local days of a zone.
std::vector<TermDay> ReadTermDays(int zoneMinutes) {
  std::ifstream csv(RUVANE_SOURCE_DIR "/data/reference/solar-terms.csv");
  std::vector<TermDay> days;
  std::string line;
  std::getline(csv, line);  // header
  while (std::getline(csv, line)) {
    int year, longitude, y, mo, d, h, mi, s;
    if (std::sscanf(line.c_str(), "%d,%d,%d-%d-%dT%d:%d:%dZ", &year, &longitude, &y, &mo, &d, &h, &mi, &s) != 8) continue;
    const SDateTime local = LocalOfUtc(SDateTime(SDate(y, mo, d), STime(h, mi, s, 0)), zoneMinutes * 60000);
    days.push_back({year, longitude, local.Date()});
  }
  return days;
}

TEST_P(ShippedScriptTest, PutsTheSunDaysOnTheDaysOfTheAccurateInstants) {
  const std::vector<TermDay> terms = ReadTermDays(GetParam().zoneMinutes);
  ASSERT_EQ(terms.size(), 152u * 30u) << "data/reference/solar-terms.csv not read";
  struct Expected {
    SDate day;
    const SunDay* sunDay;
  };
  std::vector<Expected> expected;
  for (const TermDay& t : terms)
    for (const SunDay& s : GetParam().sunDays)
      if (s.longitude == t.longitude && t.year >= s.firstYear) expected.push_back({t.day + s.daysAfter, &s});
  // In date order, so that the lunisolar rules of the script reuse their months.
  std::sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) { return a.day < b.day; });

  int wrong = 0;
  for (const Expected& e : expected) {
    const bool right = HasFestival(e.day, e.sunDay->festival) && !HasFestival(e.day - 1, e.sunDay->festival) &&
                       !HasFestival(e.day + 1, e.sunDay->festival);
    if (!right && ++wrong <= 10) ADD_FAILURE() << e.sunDay->festival << " is not on " << IsoDate(e.day) << " alone";
  }
  EXPECT_EQ(wrong, 0) << "of " << expected.size();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ShippedScript>& info) {
                           return std::string(info.param.language);
                         });

}  // namespace
}  // namespace slib
