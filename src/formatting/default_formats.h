// The texts the calendar starts with: the weekday and month name lists, the
// era table, and the four header and four footer formats. Each is a
// multilingual UTF-8 literal; SelectLanguageText gives the system's part.
#pragma once

namespace slib {

// Blank-separated name lists (settings "FormatWeekdayName", "FormatMonthName").
extern const char kDefaultWeekdayNames[];
extern const char kDefaultMonthNames[];

// The era table (setting "FormatEra"): none in English, the Japanese eras
// from Meiji to Reiwa, the Korean Dangun era, the Republic of China era.
extern const char kDefaultEraTable[];

// Header slots: 0 the month line, 1 the month, 2 the year, 3 the era.
// Footer slots: 0 the single-line footer, 1 the date with its year, 2 the
// lunisolar line, 3 the long form.
constexpr int kFormatSlots = 4;
extern const char* const kDefaultHeaderFormats[kFormatSlots];
extern const char* const kDefaultFooterFormats[kFormatSlots];

}  // namespace slib
