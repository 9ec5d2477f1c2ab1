#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "holidays/holiday_script.h"
#include "slib/language.h"
#include "slib/text.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;

std::string S(const SString& s) { return std::string(s.View()); }

// A script compiled from lines given in UTF-8 (texts in the active code page).
SHolidayScript Script(const std::vector<const char*>& lines) {
  SText text;
  for (const char* l : lines) text.Append(FromUtf8(l));
  SHolidayScript script;
  SArray<SString> messages;
  EXPECT_FALSE(script.Compile(text, messages)) << (messages.IsEmpty() ? "" : S(messages[0]));
  return script;
}

bool Matches(const char* rule, SDate date) {
  return Script({rule}).Evaluate(date, SHolidayScript::Mode::kFlag, nullptr);
}

std::vector<std::pair<std::string, std::string>> Pairs(const SMap<SString, SString>& map) {
  std::vector<std::pair<std::string, std::string>> out;
  for (int i = 0; i < map.Count(); ++i) out.emplace_back(S(map.Key(i)), S(map.Value(i)));
  return out;
}

TEST(HolidayEvaluate, GregorianQuantitiesRangesAndModifiers) {
  struct Case {
    const char* rule;
    SDate date;
    bool matches;
  };
  const Case cases[] = {
      {"y0%4", SDate(2024, 5, 5), true}, {"y0%4", SDate(2023, 5, 5), false},
      {"!y0%4", SDate(2023, 5, 5), true},
      {"d1>1", SDate(2024, 2, 29), true}, {"d1>1", SDate(2023, 2, 28), true},
      {"d1>1", SDate(2024, 2, 28), false}, {"d1>1", SDate(2024, 12, 31), true},
      {"m1 d1 <1", SDate(2024, 1, 2), true}, {"m1 d1 <1", SDate(2024, 1, 1), false},
      {"!d1-7", SDate(2024, 3, 8), true}, {"!d1-7", SDate(2024, 3, 7), false},
      {"d5-", SDate(2024, 3, 31), true}, {"d5-", SDate(2024, 3, 4), false},
      {"d-3", SDate(2024, 3, 3), true}, {"d-3", SDate(2024, 3, 4), false},
      {"m1 w1 d8-14", SDate(2024, 1, 8), true}, {"m1 w1 d8-14", SDate(2024, 1, 15), false},
      {"w6", SDate(2000, 1, 1), true}, {"w?g6 m?G1 y?g2000", SDate(2000, 1, 1), true},
      {"j2451545", SDate(2000, 1, 1), true}, {"j2451545", SDate(2000, 1, 2), false},
      {"j0%7", SDate::FromDayNumber(2451547), true},
      {"p0", SDate(2024, 7, 7), true}, {"p1-", SDate(2024, 7, 7), false}, {"!p0", SDate(2024, 7, 7), false},
      {"m12 d31 <366", SDate(2024, 12, 31), true},  // 2024 has 366 days
  };
  for (const Case& c : cases) EXPECT_EQ(Matches(c.rule, c.date), c.matches) << c.rule << " on " << c.date.DayNumber();
}

// The calendar qualifiers change y, m, d and w; the lunisolar calendar is
// read in the zone of the descriptor's time offset, and s and l are taken at
// local midnight of that zone.
TEST(HolidayEvaluate, CalendarsSunAndMoon) {
  struct Case {
    const char* rule;
    SDate date;
    bool matches;
  };
  const Case cases[] = {
      // The new moon of 9 February 2024 at 22:59 UT is the 10th in Japan.
      {"m?a1:+0900 d?a1:+0900", SDate(2024, 2, 10), true},
      {"m?a1:+0900 d?a1:+0900", SDate(2024, 2, 9), false},
      {"m?a1 d?a1", SDate(2024, 2, 9), true},
      {"y?A2024:+0900 w?a1:+0900", SDate(2024, 2, 10), true},
      {"w?a1:+0900", SDate(2024, 2, 11), false},
      // 22 March 2023 begins the leap second month.
      {"m?a13-24:+0900", SDate(2023, 3, 22), true},
      {"m?a13-24:+0900", SDate(2023, 3, 21), false},
      {"m?a2:+0900 d?a30:+0900", SDate(2023, 3, 21), true},
      {"y?j2000 m?j2 d?j29", SDate(2000, 3, 13), true},
      {"m?j3 d?j1 w?j2", SDate(2000, 3, 14), true},
      {"y?h1428 m?h1 d?h1 w?h6", SDate(2007, 1, 20), true},
      // The March equinox of 2024 falls at 12:06 in Japan, 03:06 UT.
      {"m3 s359:+0900 s0>1:+0900", SDate(2024, 3, 20), true},
      {"m3 s359:+0900 s0>1:+0900", SDate(2024, 3, 19), false},
      {"m3 s359:+0900 s0>1:+0900", SDate(2024, 3, 21), false},
      {"s359 s0>1", SDate(2024, 3, 20), true},
      {"s359:-0400", SDate(2024, 3, 20), false},
      {"s0-9%10", SDate(2024, 3, 25), true},
      // Full moon on 25 January 2024 at 17:54 UT.
      {"l180-189", SDate(2024, 1, 26), true},
      {"l180-189", SDate(2024, 1, 25), false},
      {"l180-189:+0900", SDate(2024, 1, 26), false},
      {"l0-9", SDate(2024, 2, 10), true},
      {"!l0-9 <1", SDate(2024, 2, 10), true},
  };
  for (const Case& c : cases) EXPECT_EQ(Matches(c.rule, c.date), c.matches) << c.rule << " on " << c.date.DayNumber();
}

TEST(HolidayEvaluate, EveryOneOfSixteenDescriptorsIsTested) {
  std::string rule;
  for (int i = 0; i < 15; ++i) rule += "d1-31 ";
  EXPECT_TRUE(Matches((rule + "m2").c_str(), SDate(2024, 2, 10)));
  EXPECT_FALSE(Matches((rule + "m2").c_str(), SDate(2024, 3, 10)));
}

// The example script of the manual: a national holiday on a Sunday stays a
// national holiday, and the Monday after it becomes a holiday through the x
// rule; the lunisolar new year is a festival that leaves the kind alone.
TEST(HolidayEvaluate, ExampleScript) {
  ScopedLocale ja(932, "ja");
  SHolidayScript script = Script({
      "; holidays",
      "#weekday 0 (休日)",
      "#weekday 6 (半休)",
      "#begin",
      "m1 d1 (祝日) \"元日\"",
      "m1 w1 d8-14 (祝日) \"成人の日\"",
      "m3 s359:+0900 s0>1:+0900 (祝日) \"春分の日\"",
      "#end",
      "w1 x1<1 (休日) \"振替休日\"",
      "m?a1:+0900 d?a1:+0900 \"旧正月\"",
      "w0 (休日)",
      "w6 (半休)",
  });
  using Festivals = std::vector<std::pair<std::string, std::string>>;
  const std::string national = S(FromUtf8("祝日"));
  const std::string holiday = S(FromUtf8("休日"));
  const std::string semi = S(FromUtf8("半休"));
  struct Case {
    SDate date;
    std::string kind;
    Festivals festivals;
  };
  const Case cases[] = {
      {SDate(2023, 1, 1), national, {{national, S(FromUtf8("元日"))}}},  // a Sunday
      {SDate(2023, 1, 2), holiday, {{holiday, S(FromUtf8("振替休日"))}}},
      {SDate(2023, 1, 3), "", {}},
      {SDate(2023, 1, 7), semi, {}},
      {SDate(2023, 1, 8), holiday, {}},
      {SDate(2023, 1, 9), national, {{national, S(FromUtf8("成人の日"))}}},
      {SDate(2023, 1, 16), "", {}},  // its Sunday is no holiday
      {SDate(2024, 3, 20), national, {{national, S(FromUtf8("春分の日"))}}},
      {SDate(2024, 3, 19), "", {}},
      {SDate(2016, 3, 20), national, {{national, S(FromUtf8("春分の日"))}}},  // a Sunday
      {SDate(2016, 3, 21), holiday, {{holiday, S(FromUtf8("振替休日"))}}},
      {SDate(2024, 2, 10), semi, {{"", S(FromUtf8("旧正月"))}}},  // a Saturday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S(script.GetDayKind(c.date)), c.kind) << c.date.DayNumber();
    EXPECT_EQ(Pairs(script.GetFestivals(c.date)), c.festivals) << c.date.DayNumber();
  }
  EXPECT_EQ(S(script.GetWeekdayKind(0)), holiday);
  EXPECT_EQ(S(script.GetWeekdayKind(6)), semi);
  EXPECT_EQ(S(script.GetWeekdayKind(3)), "");
}

TEST(HolidayEvaluate, EarlierLinesWinAndFestivalsCollectInOrder) {
  SHolidayScript script = Script({"p0 \"f\"", "m5 (k) \"g\"", "p0 (j)", "m5 (late) \"h\""});
  EXPECT_EQ(S(script.GetDayKind(SDate(2024, 5, 1))), "k");
  EXPECT_EQ(S(script.GetDayKind(SDate(2024, 6, 1))), "j");
  EXPECT_EQ(Pairs(script.GetFestivals(SDate(2024, 5, 1))),
            (std::vector<std::pair<std::string, std::string>>{{"", "f"}, {"k", "g"}, {"late", "h"}}));
  EXPECT_EQ(Pairs(script.GetFestivals(SDate(2024, 6, 1))),
            (std::vector<std::pair<std::string, std::string>>{{"", "f"}}));
}

// Which block x tests, as the walk passes #begin and #end: none before the
// first complete pair, none inside it, none after an unclosed #begin, and the
// last complete pair after it.
TEST(HolidayEvaluate, BlockSeenByX) {
  struct Case {
    std::vector<const char*> lines;
    SDate date;
    const char* kind;
  };
  const SDate jan1(2024, 1, 1);
  const SDate feb1(2024, 2, 1);
  const Case cases[] = {
      {{"x1 (a)", "!x1 (b)", "#begin", "p0", "#end"}, jan1, "b"},
      {{"#begin", "x1 (a)", "!x1 (b)", "p0", "#end"}, jan1, "b"},
      {{"#begin", "p0", "#end", "#begin", "x1 (a)", "!x1 (b)"}, jan1, "b"},
      {{"#begin", "p0", "#end", "x1 (a)"}, jan1, "a"},
      // A rule without texts counts only inside a block.
      {{"#begin", "m1 d1", "#end", "x1 (a)"}, jan1, "a"},
      {{"#begin", "m1 d1", "#end", "x1 (a)"}, feb1, ""},
      {{"m1 d1", "p0 (b)"}, jan1, "b"},
      // A later block replaces the earlier one.
      {{"#begin", "m1 d1", "#end", "#begin", "m2 d1", "#end", "x1 (a)"}, jan1, ""},
      {{"#begin", "m1 d1", "#end", "#begin", "m2 d1", "#end", "x1 (a)"}, feb1, "a"},
      // A second #end widens the block to hold the rules before it.
      {{"#begin", "m3", "#end", "m1 d1", "#end", "x1 (a)"}, jan1, "a"},
      // An #end without a #begin makes no block.
      {{"m1 d1", "#end", "x1 (a)", "p0 (b)"}, jan1, "b"},
      // The block is tested on the moved date.
      {{"#begin", "m1 d1", "#end", "x1>1 (a)"}, SDate(2023, 12, 31), "a"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* l : c.lines) shown += std::string(l) + " | ";
    EXPECT_EQ(S(Script(c.lines).GetDayKind(c.date)), c.kind) << shown;
  }
}

TEST(HolidayEvaluate, StopEndsEveryWalkButNotTheWeekdayKinds) {
  SHolidayScript script = Script({"m1 (a) \"f\"", "#stop", "p0 (b) \"g\"", "#weekday 3 (w)"});
  EXPECT_EQ(S(script.GetDayKind(SDate(2024, 1, 5))), "a");
  EXPECT_EQ(S(script.GetDayKind(SDate(2024, 2, 5))), "");
  EXPECT_EQ(Pairs(script.GetFestivals(SDate(2024, 1, 5))),
            (std::vector<std::pair<std::string, std::string>>{{"a", "f"}}));
  EXPECT_FALSE(script.Evaluate(SDate(2024, 2, 5), SHolidayScript::Mode::kFlag, nullptr));
  EXPECT_EQ(S(script.GetWeekdayKind(3)), "w");
}

TEST(HolidayEvaluate, WeekdayKinds) {
  SHolidayScript script = Script({"#weekday 7 (seven)", "#weekday 1 (mon)", "#weekday 1 (again)", "#weekday 0 ()"});
  EXPECT_EQ(S(script.GetWeekdayKind(1)), "mon");
  EXPECT_EQ(S(script.GetWeekdayKind(8)), "mon");
  EXPECT_EQ(S(script.GetWeekdayKind(-6)), "mon");
  EXPECT_EQ(S(script.GetWeekdayKind(7)), "");
  EXPECT_EQ(S(script.GetWeekdayKind(2)), "");
}

TEST(HolidayEvaluate, EmptyScriptSaysNothing) {
  SHolidayScript script;
  SString message;
  ASSERT_TRUE(script.CompileLine("p0 (k) \"f\"", message));
  script.Clear();
  EXPECT_TRUE(script.GetDayKind(SDate(2024, 1, 1)).IsEmpty());
  EXPECT_TRUE(script.GetFestivals(SDate(2024, 1, 1)).IsEmpty());
  EXPECT_TRUE(script.GetWeekdayKind(0).IsEmpty());
}

}  // namespace
}  // namespace slib
