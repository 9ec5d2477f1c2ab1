// The shipped Japanese holiday script (holidays.txt beside the program)
// against the national holidays of the reference dataset, date for date, and
// its days of note.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "holidays/day_kind.h"
#include "holidays/holiday_script.h"
#include "holidays/script_test_support.h"
#include "slib/language.h"
#include "slib/path.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;

class JapaneseScript : public ::testing::Test {
 protected:
  void SetUp() override {
    SArray<SString> messages;
    ASSERT_FALSE(script.Load(ModuleFolderFile(SString("holidays.txt")), messages))
        << (messages.Count() ? std::string(messages[0].View()) : "holidays.txt not found beside the test");
  }
  std::set<std::string> Festivals(SDate date) const {
    const std::vector<std::string> names = FestivalNames(script, date);
    return {names.begin(), names.end()};
  }

  ScopedLocale japanese{932, "ja"};
  SHolidayScript script;
};

TEST_F(JapaneseScript, AgreesWithTheReferenceDataset) {
  std::ifstream csv(RUVANE_SOURCE_DIR "/data/reference/holiday_jp-2.5.1.csv");
  std::set<std::string> reference;
  for (std::string line; std::getline(csv, line);) reference.insert(line.substr(0, 10));
  ASSERT_GT(reference.size(), 1300u) << "data/reference/holiday_jp-2.5.1.csv not read";

  int mismatches = 0;
  for (SDate date(1970, 1, 1); date < SDate(2051, 1, 1); date += 1) {
    const bool expected = reference.count(IsoDate(date)) > 0;
    if (IsPublicHoliday(script, date) != expected && ++mismatches <= 10)
      ADD_FAILURE() << IsoDate(date) << (expected ? " is a holiday in the dataset" : " is no holiday in the dataset");
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(JapaneseScript, PutsTermsNearMidnightOnTheirAccurateDays) {
  // The calendar's sun series alone puts these a day early: their instants
  // fall just after midnight in Japan.
  struct Case {
    SDate date;
    const char* festival;
  };
  const Case cases[] = {
      {SDate(2025, 12, 22), "冬至"}, {SDate(2023, 1, 6), "小寒"}, {SDate(2020, 7, 7), "小暑"},
      {SDate(2074, 9, 23), "秋分"},  {SDate(2074, 9, 23), "秋分の日"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Festivals(c.date).count(c.festival), 1u) << IsoDate(c.date) << " " << c.festival;
    EXPECT_EQ(Festivals(c.date - 1).count(c.festival), 0u) << IsoDate(c.date - 1) << " " << c.festival;
  }
  EXPECT_EQ(DayKindOf(script.GetDayKind(SDate(2074, 9, 23))), SDayKind::kNationalHoliday);
  EXPECT_NE(DayKindOf(script.GetDayKind(SDate(2074, 9, 22))), SDayKind::kNationalHoliday);
}

TEST_F(JapaneseScript, KindsAndNamesOfKnownDays) {
  struct Case {
    SDate date;
    SDayKind kind;
    const char* festival;
  };
  const Case cases[] = {
      {SDate(1948, 9, 23), SDayKind::kNationalHoliday, "秋分の日"},
      {SDate(1959, 4, 10), SDayKind::kNationalHoliday, "皇太子明仁親王の結婚の儀"},
      {SDate(2008, 5, 5), SDayKind::kNationalHoliday, "こどもの日"},
      {SDate(2008, 5, 6), SDayKind::kHoliday, "振替休日"},
      {SDate(2019, 4, 30), SDayKind::kHoliday, "国民の休日"},
      {SDate(2019, 5, 1), SDayKind::kNationalHoliday, "天皇の即位の日"},
      {SDate(2024, 5, 11), SDayKind::kSemiHoliday, nullptr},
      {SDate(2024, 5, 12), SDayKind::kHoliday, nullptr},
      {SDate(2024, 2, 10), SDayKind::kSemiHoliday, "旧正月"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayKindOf(script.GetDayKind(c.date)), c.kind) << IsoDate(c.date);
    if (c.festival) {
      EXPECT_EQ(Festivals(c.date).count(c.festival), 1u) << IsoDate(c.date) << " " << c.festival;
    }
  }
  // A national holiday is never listed as a substitute or citizens' holiday.
  EXPECT_EQ(Festivals(SDate(2008, 5, 5)).count("振替休日"), 0u);
  EXPECT_EQ(Festivals(SDate(2019, 5, 4)).count("国民の休日"), 0u);
  EXPECT_EQ(ToUtf8(script.GetWeekdayKind(0)), "3");
  EXPECT_EQ(ToUtf8(script.GetWeekdayKind(6)), "2");
}

// The kinds and festivals of every day of the span, kept evaluation against
// plain: the kept script is asked about every day in order, as the calendar
// and rcal ask, and compared with the plain one on every `step`-th day.
void CompareWithPlain(const SHolidayScript& kept, SDate first, SDate last, int step) {
  SHolidayScript plain = kept;
  plain.SetPlainEvaluation(true);
  for (SDate date = first; date <= last; date += 1) {
    const SString kind = kept.GetDayKind(date);
    const SMap<SString, SString> festivals = kept.GetFestivals(date);
    if ((date - first) % step != 0) continue;
    ASSERT_EQ(ToUtf8(kind), ToUtf8(plain.GetDayKind(date))) << IsoDate(date);
    const SMap<SString, SString> expected = plain.GetFestivals(date);
    ASSERT_EQ(festivals.Count(), expected.Count()) << IsoDate(date);
    for (int i = 0; i < festivals.Count(); ++i) {
      ASSERT_EQ(ToUtf8(festivals.Key(i)), ToUtf8(expected.Key(i))) << IsoDate(date);
      ASSERT_EQ(ToUtf8(festivals.Value(i)), ToUtf8(expected.Value(i))) << IsoDate(date);
    }
  }
}

// Two years day by day, and every 29th day of 1873..2100.
TEST_F(JapaneseScript, KeptEvaluationAnswersAsPlain) {
  CompareWithPlain(script, SDate(2024, 1, 1), SDate(2025, 12, 31), 1);
  CompareWithPlain(script, SDate(1873, 1, 1), SDate(2100, 12, 31), 29);
}

// Every day of 1873..2100: a minute or more; scripts/test and
// scripts/lunisolar-sweep run it.
TEST_F(JapaneseScript, DISABLED_KeptEvaluationAnswersAsPlainEveryDay) {
  CompareWithPlain(script, SDate(1873, 1, 1), SDate(2100, 12, 31), 1);
}

}  // namespace
}  // namespace slib
