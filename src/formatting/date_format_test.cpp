/*
 * Exercises the date format language through FormatDate and FormatDateTime, the era table through
 * LookupEra, and single specifiers through EvaluateSpecifier. Most tests run a table of format and
 * expected-text pairs against one fixed date, 2007/9/3, and one fixed time, 13:05:09.042. Tests of
 * the default multilingual texts select the system language with ScopedLocale, pass the texts
 * through SelectLanguageText, and compare them with Encoded texts in that code page. The lunisolar
 * test also fixes the time zone offset with JapaneseZone.
 */
#include "formatting/date_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "formatting/default_formats.h"
#include "slib/language.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::ScopedLocale;

// Turns a formatted result into a std::string so EXPECT_EQ can compare it with literals and print
// it when a check fails.
std::string S(const SString& s) { return std::string(s.View()); }

const SDate kSep3 = SDate(2007, 9, 3);  // a Monday
const STime kAfternoon = STime(13, 5, 9, 42);

// Formats with the fixed date and an empty era table by default, so era specifiers give nothing
// unless a table is passed.
std::string Format(const char* format, SDate date = kSep3, const char* era = "") {
  return S(FormatDate(format, date, era));
}

struct Case {
  const char* format;
  const char* expected;
};

TEST(FormatDate, SpecifiersOfTheDate) {
  // %J is the Julian day number: 2454347 here, and 2451545 for 2000/1/1. With n '#' signs these
  // numbers take n digits, either padded with zeros (%Y######, 002007) or cut to their last digits
  // (%Y##, 07).
  const Case cases[] = {
      {"%Y/%M/%D %W", "2007/9/3 1"}, {"%Y##", "07"},  {"%D##", "03"},          {"%Y###", "007"},
      {"%Y######", "002007"},        {"%J", "2454347"}, {"%P", "0"},           {"%M{1=\"JAN\",9=\"SEP\"}", "SEP"},
      {"%W?a", "1"},                 {"%W?", "1?"},     {"%W?Z", "1"},         {"%W?G", "1"},
      {"%J?J", "2454347"},  // the calendar letter is ignored where it does not apply
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format), c.expected) << c.format;
  EXPECT_EQ(Format("%J", SDate(2000, 1, 1)), "2451545");
}

TEST(FormatDate, SpecifiersOfTheTime) {
  // %j counts milliseconds since midnight: 13×3600000 + 5×60000 + 9×1000 + 42 = 47109042. At
  // 13:05, %T gives 2 and %t gives 1; at 11:59, checked below, they give 1 and 11.
  const Case cases[] = {{"%h:%m##:%s##.%z###", "13:05:09.042"}, {"%j", "47109042"}, {"%T %t", "2 1"}};
  for (const Case& c : cases) EXPECT_EQ(S(FormatDateTime(c.format, kSep3, kAfternoon, "")), c.expected) << c.format;
  EXPECT_EQ(S(FormatDate("%h%m%s%z%j%T%t%x", kSep3, "")), "");  // no time, no value
  EXPECT_EQ(S(FormatDateTime("%T %t", kSep3, STime(11, 59, 0, 0), "")), "1 11");
  // On the null date the date specifiers give nothing but the time specifiers still work, so only
  // the hour and the space remain.
  EXPECT_EQ(S(FormatDateTime("%h %Y", SDate(), kAfternoon, "")), "13 ");
}

TEST(FormatDate, PercentEscapesAndOrdinaryText) {
  // A '%' before a digit or at the end of the format gives nothing. Control characters other than
  // TAB become spaces, whether or not a '%' precedes them.
  const Case cases[] = {
      {"%%", "%"},       {"%5", ""},         {"50%", "50"},       {"a%\tb", "a\tb"},
      {"a% b", "a b"},   {"a%\x01" "b", "a b"}, {"a\x01\x7F\tb", "a  \tb"}, {"%Q%q", ""},
      {"%!x", "x"},      {"{1=\"A\"}", "{1=\"A\"}"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format), c.expected) << c.format;
}

TEST(FormatDate, GroupsVanishWithoutAValue) {
  // A group is judged only by its last specifier: "<%Y%h>" drops everything because %h has no
  // value, while "<%h%Y>" keeps 2007. An unclosed group is judged at the end of the format, so
  // "a<%Y" keeps 2007 and "a<b" drops the b.
  const Case cases[] = {
      {"<abc>", ""},          {"<%Q>", ""},          {"<x%Yy>", "x2007y"},     {"a<%h>b", "ab"},
      {"<%Y%h>", ""},         {"<%h%Y>", "2007"},   {"a<b<%Yc>d", "ab2007cd"}, {"a<b%h<%Yc>d", "ab2007cd"},
      {"a<%Y", "a2007"},      {"a<%h", "a"},        {"a<b", "a"},             {"a>b", "ab"},
      {"a%h>b", "b"},  // a stray '>' after a missing value drops the text before it
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format), c.expected) << c.format;
  EXPECT_EQ(S(FormatDate("<%h>", kSep3, "")), "");
}

TEST(FormatDate, ValueMaps) {
  // The first map divides the day by 10: 3/10 = 0 maps to "", an empty text that gives nothing.
  // The second takes 3 % 10 = 3, which maps to "3rd". The arithmetic case runs 2007 − 7 = 2000, ×2
  // = 4000, +1 = 4001, /3 = 1333, and dividing or taking the remainder by 0 leaves 2007.
  const Case cases[] = {
      {"%D{/10,0=\"\"}%D{%10,0=\"0th\",1=\"1st\",2=\"2nd\",3=\"3rd\",4=\"4th\"}", "3rd"},
      {"%Y{%100}", "7"},
      {"%Y{-7,*2,+1,/3}", "1333"},
      {"%Y{/0,%0}", "2007"},
      {"%Y{*}", "0"},
      {"%M{9=\"a\",9=\"b\"}", "b"},       // the last match wins
      {"%M{9=\"a\",+1,10=\"b\",+1}", "b"},  // arithmetic goes on after a match
      {"%M{9=\"\"}x", "x"},               // an empty text is no value
      {"<%M{9=\"\"}>", ""},
      {"%M{1=\"a\"}", "9"},
      {"%M{1=\"a\"} x", "9 x"},
      {"%M{5}x", "9x"},                   // an item without text ends the map
      {"%M{5x}", "9x}"},
      {"%M{=\"z\",9=\"a\"", "a"},
      {"%M{9=\"a", "a"},                  // the text runs to the end of the format
      {"%M{9=\"ab\"}###", "ab###"},
      {"%M{9=\"abc\"}", "abc"},
      {"%M#{9=\"abc\"}", "a"},           // a width cuts a text
      {"%Y##{-3000}", "-93"},
      {"%Y##{-2012}", "-05"},
      {"%Y{*999999,*3}", "1726026683"},  // wraps instead of overflowing
  };
  // With a width, a negative value keeps its sign and its last digits: 2007 − 3000 = −993 shows as
  // "-93", and 2007 − 2012 = −5 shows as "-05". The last case wraps: 2007 × 999999 = 2006997993,
  // then ×3 = 6020993979, minus 2^32 = 1726026683.
  for (const Case& c : cases) EXPECT_EQ(Format(c.format), c.expected) << c.format;
}

TEST(FormatDate, AMapNumberOfAMillionEmptiesEverything) {
  // Dividing by a million empties even the text around the map, while 999999 is still an ordinary
  // map number; leading zeros do not hide a million.
  EXPECT_EQ(Format("abc %Y{/1000000} def"), "");
  EXPECT_EQ(Format("abc %Y{999999=\"x\"} def"), "abc 2007 def");
  EXPECT_EQ(Format("abc %Y{0000001000000}"), "");
}

TEST(FormatDate, AMapAfterAMissingNumberIsDropped) {
  // After a specifier with no value, the map is still read to its closing brace and then dropped,
  // whatever numbers it holds.
  const Case cases[] = {
      {"a%h{0=\"x\",+1}b", "ab"},
      {"<(%G%g{1=\"x\"})>", ""},
      {"a%h{/1000000}b", "ab"},  // not even a big number acts
      {"a%h{12345678=\"x\",+1}b", "ab"},
      {"%Q{1}", "{1}"},  // after an unknown letter the brace is ordinary text
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format), c.expected) << c.format;
  // After a text the brace is ordinary text.
  EXPECT_EQ(Format("%G{1}", kSep3, "1=\"E\""), "E{1}");
}


TEST(FormatDate, FormatsOfTheLongestLength) {
  // At SString::kMaxLength, plain text comes back whole, and n − 2 '#' signs give a zero-padded
  // year n − 2 characters wide. A run of n '<' signs with no specifier gives nothing, and a format
  // filled with %W?A still yields text.
  const int n = SString::kMaxLength;
  EXPECT_EQ(FormatDate(SString(std::string(n, 'a')), kSep3, "").Length(), n);
  const std::string widest = S(FormatDate(SString("%Y" + std::string(n - 2, '#')), kSep3, ""));
  EXPECT_EQ(widest.size(), size_t(n - 2));
  EXPECT_EQ(widest.substr(widest.size() - 5), "02007");
  EXPECT_EQ(S(FormatDate(SString(std::string(n, '<')), kSep3, "")), "");
  std::string many;
  while (many.size() < size_t(n)) many += "%W?A";
  EXPECT_FALSE(FormatDate(SString(many), kSep3, "").IsEmpty());
}

TEST(LookupEra, ChoosesTheLatestStartNotAfterTheDate) {
  // Era years count from 1 at each start. 1989/1/7 falls in S, so 1989 − 1926 + 1 = 64; 2087/12/31
  // falls in H, so 2087 − 1989 + 1 = 99. The empty name at 2088 ends H, and dates before 1868 find
  // no era.
  const char* table = "1989/1/8=\"H\" 1926/12/25=\"S\" 1868=\"M\" 2088=\"\"";
  struct EraCase {
    SDate date;
    bool found;
    const char* name;
    int year;
  };
  const EraCase cases[] = {
      {SDate(1989, 1, 7), true, "S", 64},  {SDate(1989, 1, 8), true, "H", 1},  {SDate(2087, 12, 31), true, "H", 99},
      {SDate(1868, 1, 1), true, "M", 1},   {SDate(1867, 12, 31), false, "", 0}, {SDate(2088, 1, 1), false, "", 0},
  };
  for (const EraCase& c : cases) {
    SEra era = LookupEra(table, c.date);
    EXPECT_EQ(era.found, c.found) << c.date.DayNumber();
    EXPECT_EQ(S(era.name), c.name);
    if (c.found) {
      EXPECT_EQ(era.year, c.year);
    }
  }
}

TEST(LookupEra, EraYearsBlanksAndTies) {
  // The number after '@' is the era year of the start year: 2007 − 1 + 2333 = 4339, and 2007 −
  // 2000 + 5 = 12 whether or not the start gives a month and day.
  EXPECT_EQ(LookupEra("1@2333=\"D\"", SDate(2007, 1, 1)).year, 4339);
  EXPECT_EQ(LookupEra("2000/2@5=\"A\"", SDate(2007, 1, 1)).year, 12);
  EXPECT_EQ(LookupEra("2000/2/3@5=\"A\"", SDate(2007, 1, 1)).year, 12);
  EXPECT_EQ(LookupEra("  2000 / 2 /\t3\t@ 5 =  \"A\"  ", SDate(2007, 1, 1)).year, 12);
  // Of equal starts the first listed wins, even when another entry writes the same start with a
  // month and day.
  EXPECT_EQ(S(LookupEra("2000=\"A\" 2000=\"B\"", SDate(2007, 1, 1)).name), "A");
  EXPECT_EQ(S(LookupEra("2000=\"A\" 2000/1/1=\"B\"", SDate(2007, 1, 1)).name), "A");
  EXPECT_EQ(S(LookupEra("=\"Z\"", SDate(2007, 1, 1)).name), "Z");  // year 0
  EXPECT_EQ(LookupEra("2010@1=\"A\"", SDate(2007, 1, 1)).found, false);
  EXPECT_EQ(LookupEra("1999999999=\"A\"", SDate(2007, 1, 1)).found, false);  // saturates, no overflow
}

TEST(LookupEra, AMalformedTableFindsNothing) {
  // These tables are malformed by a letter after a number, an unclosed name, a missing '=', a TAB
  // away from digits, a fourth date part, a '/' after the era year, a minus sign, or a trailing
  // TAB. One bad entry also spoils the good entries before it.
  const char* tables[] = {"2000=\"A\" 2001x=\"B\"", "2000=\"A", "2000\"A\"", "2000=\t\"A\"",
                          "2000/1/1/1=\"A\"",       "2000@1/1=\"A\"", "-5=\"A\"", "2000=\"A\"\t"};
  for (const char* t : tables) EXPECT_FALSE(LookupEra(t, SDate(2007, 1, 1)).found) << t;
  // An empty table has no entries, so no era is found.
  EXPECT_FALSE(LookupEra("", SDate(2007, 1, 1)).found);
  EXPECT_TRUE(LookupEra("2000=\"A\"\t2001=\"B\"", SDate(2007, 1, 1)).found);  // a TAB next to a number
}

TEST(FormatDate, EraSpecifiers) {
  // Uses the default Japanese era table. 1989/1/7 is the last day of one era and 1989/1/8 the
  // first of the next, and a map writes era year 1 as "元". 1867 comes before the first era and
  // 2088 after the ended one, so their groups vanish.
  ScopedLocale ja(932, "ja");
  const SString era = SelectLanguageText(kDefaultEraTable);
  auto format = [&](const char* utf8, SDate date) { return S(FormatDate(FromUtf8(utf8), date, era)); };
  EXPECT_EQ(format("%G%g", SDate(1989, 1, 7)), Encoded("昭和64", 932));
  EXPECT_EQ(format("%G%g", SDate(1989, 1, 8)), Encoded("平成1", 932));
  EXPECT_EQ(format("%g{1=\"元\"}", SDate(1989, 1, 8)), Encoded("元", 932));
  EXPECT_EQ(format("%G#", SDate(1989, 1, 8)), Encoded("平", 932));
  EXPECT_EQ(format("%Y<(%G%g)>", SDate(1867, 1, 1)), "1867");
  EXPECT_EQ(format("<%G%g>", SDate(2088, 1, 1)), "");
  EXPECT_EQ(format("%G%g", SDate(2019, 4, 30)), Encoded("平成31", 932));
  EXPECT_EQ(format("%G%g", SDate(2019, 5, 1)), Encoded("令和1", 932));
}

TEST(FormatDate, DoubleByteCharactersAreWalkedWhole) {
  // In code page 932, %表 is one unknown two-byte specifier that gives nothing. The group after it
  // is kept because its %Y gives a value.
  ScopedLocale ja(932, "ja");
  // The trail byte of 表 is a backslash, that of ボ a brace.
  EXPECT_EQ(S(FormatDate(FromUtf8("%表x<ボ%Y>"), kSep3, "")), S(FromUtf8("xボ2007")));
}

TEST(FormatDate, DefaultHeadersInJapanese) {
  ScopedLocale ja(932, "ja");
  const SString era = SelectLanguageText(kDefaultEraTable);
  // Slot 0 adds the era and its year only when the date falls in an era, writing year 1 as "元".
  // Slot 3 gives nothing before the first era.
  auto header = [&](int slot, SDate date) {
    return S(FormatDate(SelectLanguageText(kDefaultHeaderFormats[slot]), date, era));
  };
  EXPECT_EQ(header(0, SDate(2019, 5, 1)), Encoded("2019(令和元)年 5月", 932));
  EXPECT_EQ(header(0, SDate(2019, 4, 30)), Encoded("2019(平成31)年 4月", 932));
  EXPECT_EQ(header(0, SDate(2026, 1, 1)), Encoded("2026(令和8)年 1月", 932));
  EXPECT_EQ(header(0, SDate(1800, 1, 1)), Encoded("1800年 1月", 932));
  EXPECT_EQ(header(1, SDate(2019, 5, 1)), "5");
  EXPECT_EQ(header(2, SDate(2019, 5, 1)), "2019");
  EXPECT_EQ(header(3, SDate(1989, 1, 8)), Encoded("平成元年", 932));
  EXPECT_EQ(header(3, SDate(1800, 1, 1)), "");
}

TEST(FormatDate, DefaultTextsInEnglish) {
  // English has an empty era table, so the era group of header slot 0 and the whole of header slot
  // 3 give nothing.
  ScopedLocale en(1252, "en");
  const SString era = SelectLanguageText(kDefaultEraTable);
  EXPECT_TRUE(era.IsEmpty());
  auto format = [&](const char* const* formats, int slot, SDate date) {
    return S(FormatDate(SelectLanguageText(formats[slot]), date, era));
  };
  EXPECT_EQ(format(kDefaultHeaderFormats, 0, kSep3), "2007 September");
  EXPECT_EQ(format(kDefaultHeaderFormats, 3, kSep3), "");
  EXPECT_EQ(format(kDefaultFooterFormats, 0, kSep3), "SEP 3rd (MON)");
  // The ordinal of every day of a month.
  const char* const ordinals[] = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
                                  "9th",  "10th", "11th", "12th", "13th", "14th", "15th", "16th",
                                  "17th", "18th", "19th", "20th", "21st", "22nd", "23rd", "24th",
                                  "25th", "26th", "27th", "28th", "29th", "30th", "31st"};
  // substr(4, ...) skips "JAN " and takes the ordinal with the space after it. For day 11, the
  // first map gives 1 and the second matches 11 as "1th", giving "11th". Day 24 matches no whole
  // day, so 24 % 10 = 4 gives "4th".
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(format(kDefaultFooterFormats, 0, SDate(2007, 1, day)).substr(4, std::strlen(ordinals[day - 1]) + 1),
              std::string(ordinals[day - 1]) + " ")
        << day;
  }
  EXPECT_EQ(format(kDefaultFooterFormats, 1, kSep3), "07 SEP 3rd (MON)");
  EXPECT_EQ(format(kDefaultFooterFormats, 2, kSep3), "");
  EXPECT_EQ(format(kDefaultFooterFormats, 3, SDate(2007, 9, 30)), "2007 September 30th (SUN)");
}

TEST(FormatDate, DefaultFootersInTheOtherLanguages) {
  struct LanguageCase {
    int codePage;
    const char* tag;
    int slot;
    const char* expected;
  };
  // Footer slot 0 has only the default and Japanese parts, so Korean falls back to the first part.
  // Slot 2 is Japanese only, so Chinese gives nothing.
  const LanguageCase cases[] = {
      {932, "ja", 1, "07年9月3日(月)"},       {949, "kr", 1, "07년9월3일 (월)"},
      {936, "ch", 1, "07年9月3日 (星期一)"},  {950, "tw", 1, "07年9月3號 (星期一)"},
      {949, "kr", 3, "9월3일 월"},            {950, "tw", 3, "9月3號 星期一"},
      {949, "kr", 0, "SEP 3rd (MON)"},        {936, "ch", 2, ""},
  };
  for (const LanguageCase& c : cases) {
    ScopedLocale locale(c.codePage, c.tag);
    EXPECT_EQ(S(FormatDate(SelectLanguageText(kDefaultFooterFormats[c.slot]), kSep3, "")),
              Encoded(c.expected, c.codePage))
        << c.tag << " " << c.slot;
  }
  // The Korean table starts at year 1 with era year 2334, so 2026 − 1 + 2334 = 4359.
  ScopedLocale kr(949, "kr");
  // The Dangi year is the year + 2333.
  EXPECT_EQ(S(FormatDate(SelectLanguageText(kDefaultHeaderFormats[0]), SDate(2026, 1, 1),
                         SelectLanguageText(kDefaultEraTable))),
            Encoded("2026(단군4359)년 1월", 949));
}

TEST(FormatDate, OtherCalendars) {
  // The Julian date of 2000/1/1 is 1999/12/19, and Gregorian 1582/10/15 is Julian 1582/10/5.
  const SDate y2k = SDate(2000, 1, 1);
  EXPECT_EQ(Format("%Y?J/%M?J/%D?J %W?J", y2k), "1999/12/19 6");
  EXPECT_EQ(Format("%Y?H/%M?H/%D?H %W?H", y2k), "1420/9/24 6");
  EXPECT_EQ(Format("%Y?J/%M?J/%D?J", SDate(1582, 10, 15)), "1582/10/5");
  EXPECT_EQ(Format("%Y?H/%M?H/%D?H", SDate(2007, 1, 20)), "1428/1/1");
  // The era of another calendar's date, read as a Gregorian date.
  EXPECT_EQ(Format("%G?J%g?J", SDate(2000, 1, 5), "2000=\"E\""), "");
  // The Julian date of 2000/1/5 is 1999/12/23, before the era's start of 2000, while 2000/1/14 is
  // Julian 2000/1/1 and so era year 1.
  EXPECT_EQ(Format("%G?J%g?J", SDate(2000, 1, 14), "2000=\"E\""), "E1");
}

// The lunisolar calendar as seen in Japan.
class JapaneseZone {
 public:
  // Sets the time zone offset to nine hours, given in milliseconds, for the life of the object, so
  // the lunisolar dates are computed for that offset.
  JapaneseZone() { OverrideTimeZoneOffset(9 * 3600000); }
  ~JapaneseZone() { ClearTimeZoneOffsetOverride(); }
};

TEST(FormatDate, TheLunisolarFooterLine) {
  ScopedLocale ja(932, "ja");
  JapaneseZone zone;
  const SString line = SelectLanguageText(kDefaultFooterFormats[2]);
  auto format = [&](SDate date) { return S(FormatDate(line, date, "")); };
  EXPECT_EQ(format(SDate(2000, 1, 1)), Encoded("旧11月25日 戊午 大安", 932));
  // 2023 has a leap second month, from 22 March on.
  EXPECT_EQ(format(SDate(2023, 3, 26)), Encoded("旧閏2月05日 癸未 赤口", 932));
  EXPECT_EQ(format(SDate(2023, 2, 26)).substr(0, 9), Encoded("旧2月07日", 932));
  // In the lunisolar calendar 2023/3/26 is day 5 of the leap (%P 1) month 2. %Y?A keeps 2023, and
  // %W?A gives 6, which the rokuyo map names 赤口.
  EXPECT_EQ(S(FormatDate("%Y?A %M?A %P?A %D?A %W?A", SDate(2023, 3, 26), "")), "2023 2 1 5 6");
}

TEST(FormatDate, TheLocaleDateAndTime) {
  // The forms depend on the system, but every locale the tests run in (C,
  // en_US and ja_JP on Linux, English and Japanese under Wine) writes the
  // month before the day and the minutes before the seconds, and shows the
  // year's last two digits: 2031/12/25, 12/25/31, 2031年12月25日.
  const std::string date = S(FormatDate("%X", SDate(2031, 12, 25), ""));
  const size_t month = date.find("12");
  EXPECT_NE(date.find("31"), std::string::npos) << date;
  EXPECT_NE(month, std::string::npos) << date;
  EXPECT_NE(date.find("25", month == std::string::npos ? 0 : month + 2), std::string::npos) << date;
  const std::string time = S(FormatDateTime("%x", kSep3, kAfternoon, ""));
  const size_t minutes = time.find("05");
  EXPECT_NE(minutes, std::string::npos) << time;
  EXPECT_NE(time.find("09", minutes == std::string::npos ? 0 : minutes + 2), std::string::npos) << time;
  // A null date gives no locale date, and a missing time gives no locale time, so both groups
  // vanish. A time with a null date still writes.
  EXPECT_EQ(S(FormatDate("<%X>", SDate(), "")), "");
  EXPECT_EQ(S(FormatDate("<%x>", kSep3, "")), "");
  EXPECT_FALSE(FormatDateTime("%x", SDate(), kAfternoon, "").IsEmpty());
}

TEST(EvaluateSpecifier, KindsOfValue) {
  using Kind = SSpecifierValue::Kind;
  // 'G' as the calendar letter reads the Gregorian date. A null date, a missing time or an unknown
  // letter gives kNone, and so does an era whose name is empty.
  EXPECT_EQ(EvaluateSpecifier('Y', 'G', kSep3, std::nullopt, "").kind, Kind::kNumber);
  EXPECT_EQ(EvaluateSpecifier('Y', 'G', kSep3, std::nullopt, "").number, 2007);
  EXPECT_EQ(EvaluateSpecifier('Y', 'G', SDate(), kAfternoon, "").kind, Kind::kNone);
  EXPECT_EQ(EvaluateSpecifier('h', 'G', kSep3, std::nullopt, "").kind, Kind::kNone);
  EXPECT_EQ(EvaluateSpecifier('h', 'G', SDate(), kAfternoon, "").number, 13);
  EXPECT_EQ(EvaluateSpecifier('Q', 'G', kSep3, kAfternoon, "").kind, Kind::kNone);
  const SSpecifierValue era = EvaluateSpecifier('G', 'G', kSep3, std::nullopt, "1=\"E\"");
  EXPECT_EQ(era.kind, Kind::kText);
  EXPECT_EQ(S(era.text), "E");
  EXPECT_EQ(EvaluateSpecifier('G', 'G', kSep3, std::nullopt, "1=\"\"").kind, Kind::kNone);
}

}  // namespace
}  // namespace slib
