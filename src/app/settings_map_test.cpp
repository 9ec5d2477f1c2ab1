/*
 * Tests that the values of the settings key survive a round trip: each stored text read by
 * ReadSettingsMap comes back from WriteSettingsMap in its normal form, absent or empty values give
 * the defaults, empty name lists are written as one space, and garbage in every value still reads,
 * draws and writes. Every map is built by hand, so no registry is touched.
 */
#include "app/settings_map.h"

#include <gtest/gtest.h>

#include <string>

#include "formatting/date_text.h"
#include "support/scratch_folder.h"
#include "view/calendar.h"

namespace slib {
namespace {

// The value's written text after the map {name = stored} was read into fresh
// settings.
std::string RoundTrip(const char* name, const char* stored, const char* written) {
  // Only this one value is in the map, so every other setting keeps the default of the fresh
  // settings. The result is looked up under written, which differs from name only in the
  // case-mismatch rows.
  SMapText values;
  values.Add(SString(name), SString(stored));
  UCalendarSettings calendar;
  UShellSettings shell;
  ReadSettingsMap(values, calendar, shell);
  return S(WriteSettingsMap(calendar, shell, USettingsInfo()).FindValue(SString(written)));
}

TEST(SettingsMap, StoredValuesAreReadAndWrittenBackInTheirNormalForm) {
  struct Case {
    const char* name;
    const char* stored;
    const char* written;  // the value's text after reading
    const char* writtenName = nullptr;  // when not the stored name
  };
  // The rows show clamping and defaults. Transparance 300 becomes 240. In FontSize the second
  // field 4 becomes the default 18, and a missing fourth field becomes the default 8. #102030 is
  // read as hex: 0x10 = 16, 0x20 = 32, 0x30 = 48.
  const Case cases[] = {
      {"Transparance", "300", "240"},
      {"Transparance", "-5", "0"},
      {"Transparance", "120", "120"},
      {"FontSize", "50,4,12", "50,18,12,8"},
      {"FontSize", "(9 255 256 7)", "9,255,12,8"},
      {"Design", "t1w0", "T1W0D5B2"},
      {"Design", "T1X9D6", "T1W1D5B2"},
      {"Design", "L0R0D0", "T0W1D0B0"},
      {"Design", "L2W0D6R4", "L2W0D6R4"},
      {"Flags", "pN", "pN"},
      {"Flags", "PnNp", "pN"},
      {"Flags", "P\x01N", "Pn"},
      {"WindowShape", "1", "1"},
      {"WindowShape", "x", "0"},
      {"Color01", "(300,-1,7)", "(255,0,7)"},
      {"Color01", "(1,2,3,128)", "(1,2,3,128)"},
      {"ColorHeader", "#102030", "(16,32,48)"},
      {"Color05", "garbage", "(0,0,0)"},
      {"CountDown", "1,2010/4/1,-3,1", "1,2010/04/01,-3,1"},
      {"CountDown", "0,0/0/0,0,0", "0,0000/00/00,0,0"},
      {"CellSize", "(4,1000)", "(8,256)"},
      {"CellSize", "0x40 48", "(64,48)"},
      {"Margin", "1 2 3", "1,2,3,0"},
      {"Margin", "-1,1000,1001,2147483647", "0,1000,1000,1000"},
      {"Position", "(-5000,99999)", "-5000,99999"},
      {"FirstDayOfWeek", "1", "1"},
      {"FontFace", "Sans Mono", "Sans Mono"},
      {"FormatWeekdayName", " ", " "},
      {"FormatEra", "E1 2000/1/1", "E1 2000/1/1"},
      {"BackgroundImage", "C:\\pics\\m??.bmp", "C:\\pics\\m??.bmp"},
      // A name in another case is another value: the setting keeps its default.
      {"transparance", "100", "0", "Transparance"},
      {"cellsize", "(64,48)", "(32,24)", "CellSize"},
  };
  for (const Case& c : cases) {
    // For the case-mismatch rows the check uses the proper name, so it sees that the lower-case
    // stored value was ignored.
    const char* name = c.writtenName ? c.writtenName : c.name;
    EXPECT_EQ(RoundTrip(c.name, c.stored, name), c.written) << c.name << " = " << c.stored;
  }
}

TEST(SettingsMap, AbsentValuesGiveTheDefaultsAndEveryValueIsWritten) {
  UCalendarSettings calendar;
  // The font face, the image path and the transparency 50 are all cleared by an absent value, so
  // they must come out empty or 0.
  calendar.fontFace = "Before";
  UShellSettings shell;
  shell.backgroundImagePath = "before.bmp";
  shell.transparency = 50;
  SMapText empty;
  // An empty value counts as missing, so FontSize keeps its default of 40,18,12,8.
  empty.Add(SString("FontSize"), SString());
  ReadSettingsMap(empty, calendar, shell);
  EXPECT_FALSE(shell.hasPosition);
  EXPECT_EQ(S(calendar.fontFace), "");
  USettingsInfo info{SString("Title"), SString("https://example.org/"), SString("C:\\Program Files\\Ruvane\\")};
  const SMapText written = WriteSettingsMap(calendar, shell, info);
  // The whole map in write order: the table's values, then the unnamed title value and the two
  // info texts. Rows whose value is null have only their name checked.
  const char* expected[][2] = {
      {"BackgroundImage", ""},   {"FontFace", ""},         {"FirstDayOfWeek", "0"},
      {"Position", "0,0"},       {"Transparance", "0"},    {"CellSize", "(32,24)"},
      {"Margin", "4,4,4,4"},     {"FormatWeekdayName", nullptr}, {"FormatMonthName", nullptr},
      {"FormatEra", nullptr},    {"FontSize", "40,18,12,8"}, {"ColorHeader", "(64,128,32)"},
      {"ColorFooter", "(64,160,32)"}, {"ColorSelection", "(160,160,224)"}, {"ColorToday", "(208,192,128)"},
      {"ColorBackground", nullptr}, {"Color01", "(64,64,64)"}, {"Color02", "(96,96,255)"},
      {"Color03", "(224,32,32)"}, {"Color04", "(224,128,0)"}, {"Color05", "(160,160,160)"},
      {"CountDown", nullptr},    {"Design", "T1W1D5B2"},   {"Flags", "pn"},
      {"WindowShape", "0"},      {"", "Title"},             {"WebSite", "https://example.org/"},
      {"InstallDirectory", "C:\\Program Files\\Ruvane\\"},
  };
  ASSERT_EQ(written.Count(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < written.Count(); ++i) {
    EXPECT_EQ(S(written.Key(i)), expected[i][0]);
    if (expected[i][1]) {
      EXPECT_EQ(S(written.Value(i)), expected[i][1]) << expected[i][0];
    }
  }
  // CountDown's default date is today, so it is compared with DateToText of the current day.
  EXPECT_EQ(S(written.FindValue(SString("CountDown"))), "0," + S(DateToText(SDate::Today())) + ",0,1");
}

TEST(SettingsMap, EmptyNameListsAreWrittenAsOneSpace) {
  UCalendarSettings calendar;
  calendar.weekdayNames = "";
  calendar.monthNames = "";
  calendar.eraTable = "";
  // WriteSettingsMap takes the calendar settings by reference and also sets each empty list to the
  // space it writes.
  const SMapText written = WriteSettingsMap(calendar, UShellSettings(), USettingsInfo());
  for (const char* name : {"FormatWeekdayName", "FormatMonthName", "FormatEra"})
    EXPECT_EQ(S(written.FindValue(SString(name))), " ") << name;
  EXPECT_EQ(S(calendar.weekdayNames), " ");
}

}  // namespace
}  // namespace slib

namespace slib {
namespace {

// Whatever a value holds, reading it and drawing the calendar finishes
// (the sanitizers of the test build catch overflows on the way).
TEST(SettingsMap, GarbageInEveryValueIsReadAndDrawn) {
  // Each text goes into every value named by the map of defaults, info names included: high bytes,
  // extreme and overlong numbers, a long run, broken colours and brackets, and control characters.
  const std::string garbage[] = {
      "\x80\xff\x81",
      "-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648",
      "2147483647,2147483647,2147483647,2147483647,2147483647,2147483647",
      "99999999999999999999 0x7fffffffffff",
      std::string(300, 'x'),
      "#", "#zzzzzz", "#1", "(((,,,)))", "L", "\t\r\n",
  };
  UCalendarSettings defaults;
  const SMapText names = WriteSettingsMap(defaults, UShellSettings(), USettingsInfo());
  for (const std::string& text : garbage) {
    SMapText values;
    for (int i = 0; i < names.Count(); ++i) values.Add(names.Key(i), SString(std::string_view(text)));
    UCalendarSettings settings;
    UShellSettings shell;
    ReadSettingsMap(values, settings, shell);
    UCalendar calendar;
    calendar.ApplySettings(settings);
    SBitmap client;
    // Create returns an error value, which is false on success.
    ASSERT_FALSE(client.Create(400, 300, false, 24));
    const SRect area(0, 0, 400, 300);
    calendar.DrawAll(client, &area);
    // Whatever the text, the transparency must land in 0..240, and the settings read back must
    // still write a non-empty map.
    EXPECT_GE(shell.transparency, 0);
    EXPECT_LE(shell.transparency, 240);
    EXPECT_FALSE(WriteSettingsMap(settings, shell, USettingsInfo()).IsEmpty());
  }
}

}  // namespace
}  // namespace slib
