/*
 * Unit tests for the window-free helpers of main_window.h and for the tray tooltip text, run under
 * ScopedLocale so that each case has a fixed code page and language. They cover path placeholders,
 * including double-byte names in code page 932, wheel notches, menu greying against a fixed today,
 * span messages, the Unicode copy text compared with the ANSI one, and the title and argument
 * rules.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include "app/tray_icon.h"
#include "slib/language.h"
#include "slib/platform.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::ScopedLocale;

TEST(MainWindowTest, BackgroundPathPlaceholders) {
  ScopedLocale english(1252, "en");
  // In "m?-?" with month 11, each '?' of one name takes one digit of "11". A '?' in a folder name
  // stays as it is.
  const struct {
    const char* pattern;
    int month;
    const char* path;
  } cases[] = {
      {"C:\\img\\m??.bmp", 3, "C:\\img\\m03.bmp"},
      {"C:\\img\\m??.bmp", 12, "C:\\img\\m12.bmp"},
      {"C:\\img\\m?.bmp", 12, "C:\\img\\m2.bmp"},
      {"C:\\img\\m???.bmp", 7, "C:\\img\\m007.bmp"},
      {"C:\\a?b\\m?-?.bmp", 11, "C:\\a?b\\m1-1.bmp"},
      {"C:/a?b/x?.bmp", 5, "C:/a?b/x5.bmp"},
      {"C:\\img\\plain.bmp", 5, "C:\\img\\plain.bmp"},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveBackgroundPath(c.pattern, c.month).View(), c.path) << c.pattern;
}

TEST(MainWindowTest, BackgroundPathWalksDoubleByteCharacters) {
  ScopedLocale japanese(932, "ja");
  // "表" is 0x95 0x5C in code page 932: its trail byte is no separator, so
  // the '?' after it is in the file name; "ソ" (0x83 0x5C) likewise.
  const SString pattern = SString(std::string_view(Encoded("C:\\d?\\表?.bmp", 932)));
  EXPECT_EQ(ResolveBackgroundPath(pattern, 4).View(), Encoded("C:\\d?\\表4.bmp", 932));
  // Here the '?' follows the last separator, so it is in the file-name part and becomes the month.
  const SString folder = SString(std::string_view(Encoded("C:\\ソ?", 932)));
  EXPECT_EQ(ResolveBackgroundPath(folder, 9).View(), Encoded("C:\\ソ9", 932));
}

TEST(MainWindowTest, WheelStepsWholeNotches) {
  // -359 is just under three notches, so truncation towards zero gives -2, not -3.
  const int cases[][2] = {{120, 1}, {-120, -1}, {119, 0}, {-119, 0}, {240, 2}, {-359, -2}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(WheelSteps(c[0]), c[1]) << c[0];
}

TEST(MainWindowTest, MenuGreying) {
  // Today is fixed so that the greying of "today" does not depend on the run date; 2024/5 is its
  // month.
  const SDate today(2024, 5, 6);
  auto states = [&](int year, int month, SToken region, bool memorized) {
    std::string s;
    for (const SMenuItemState& item : MainMenuStates(year, month, region, memorized, today))
      if (!item.enabled) s += std::string(s.empty() ? "" : " ") + item.name;
    return s;
  };
  EXPECT_EQ(states(1, 1, UCalendar::kHead, false), "prevmonth prevyear memo memorize calculate");
  EXPECT_EQ(states(1, 2, UCalendar::kDate, false), "calculate");
  EXPECT_EQ(states(3999, 12, UCalendar::kDate, true), "nextmonth nextyear");
  EXPECT_EQ(states(3999, 11, UCalendar::kDate, true), "");
  EXPECT_EQ(states(2024, 5, UCalendar::kFoot, true), "memo memorize calculate today");
  // The hidden-window call has no region, so the memo items are grey while month stepping stays
  // enabled.
  EXPECT_EQ(states(0, 0, SToken(), false), "memo memorize calculate");
}

TEST(MainWindowTest, SpanText) {
  ScopedLocale english(1252, "en");
  const UCalendar calendar;
  const SDate start(2008, 1, 5);
  // An end before the start gives a negative span.
  EXPECT_EQ(SpanText(calendar, start, SDate(2007, 12, 31), SToken("en")).View(),
            "begins:2008/1/5\nends:2007/12/31\n\nSpan:-5days");
  EXPECT_EQ(SpanText(calendar, start, start, SToken("en")).View(), "begins:2008/1/5\nends:2008/1/5\n\nSpan:0days");
  ScopedLocale japanese(932, "ja");
  EXPECT_EQ(ToUtf8(SpanText(calendar, start, SDate(2008, 2, 1), SToken("ja"))),
            "開始日：2008年1月5日(土)\n終了日：2008年2月1日(金)\n\n期間：27日");
}

TEST(MainWindowTest, CopyTextInUnicode) {
  // The expected text is the same under both code pages.
  for (int codePage : {932, 1252}) {
    ScopedLocale locale(codePage, codePage == 932 ? "ja" : "en");
    UCalendar calendar;
    calendar.SetMonth(2009, 2);
    const std::u16string expected =
        u"2009年 2月\r\n日 月 火 水 木 金 土\r\n"
        u"１ ２ ３ ４ ５ ６ ７\r\n"
        u"８ ９ 10 11 12 13 14\r\n"
        u"15 16 17 18 19 20 21\r\n"
        u"22 23 24 25 26 27 28\r\n"
        u"                    \r\n"
        u"                    \r\n";
    EXPECT_EQ(CopyTextUnicode(calendar), expected) << codePage;
  }
  // In the Japanese code page it is the calendar's copy text itself.
  ScopedLocale japanese(932, "ja");
  // In code page 932 the ANSI copy text, joined with CR LF as OnCopy joins it, must convert to
  // exactly the Unicode text.
  UCalendar calendar;
  calendar.SetMonth(2026, 8);
  SString ansi;
  for (const SString& line : calendar.GetCopyText()) ansi += line + "\r\n";
  const std::u16string unicode = CopyTextUnicode(calendar);
  EXPECT_EQ(platform::AnsiToUtf16(ansi.View()), unicode);
}

TEST(MainWindowTest, ApplicationTitleAndArguments) {
  EXPECT_EQ(ChooseApplicationTitle("Name", "Description", "C:\\p\\cal.exe").View(), "Name");
  EXPECT_EQ(ChooseApplicationTitle("", "Description", "C:\\p\\cal.exe").View(), "Description");
  EXPECT_EQ(ChooseApplicationTitle("", "", "C:\\p\\cal.exe").View(), "cal");
  for (const char* yes : {"/j", "/J"}) EXPECT_TRUE(IsTrayArgument(yes)) << yes;
  // Only an exact "/j" or "/J" counts; a trailing space or an extra character does not.
  for (const char* no : {"/jj", "j", "-j", "/j ", ""}) EXPECT_FALSE(IsTrayArgument(no)) << no;
}

TEST(MainWindowTest, TrayTooltipIsCutTo63Bytes) {
  // The expectations show that an empty tip falls back to the title, that leading spaces and
  // control bytes are dropped, and that a long tip is cut to 63 bytes.
  EXPECT_EQ(TrayTooltipText("", "Title").View(), "Title");
  EXPECT_EQ(TrayTooltipText("  \x01Tip\x02s", "Title").View(), "Tips");
  const std::string longTip(70, 'x');
  EXPECT_EQ(TrayTooltipText(SString(std::string_view(longTip)), "").Length(), 63);
}


}  // namespace
}  // namespace slib
