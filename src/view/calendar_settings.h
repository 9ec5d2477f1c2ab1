// The user's settings of the calendar object as one copyable value: the
// designs, the grid, colours, fonts, name lists, formats and the count-down.
// The shell fills it from the registry and the options dialog and hands it to
// UCalendar::ApplySettings; it keeps what only the window uses (transparency,
// tray residency, the background image's path pattern) to itself.
#pragma once

#include "dates/date.h"
#include "slib/array.h"
#include "slib/color.h"
#include "slib/geometry.h"
#include "slib/string.h"

namespace slib {

// The designs. Each value is the number the settings store for it (the
// design codes' text forms are in app/setting_values.h).
enum class SHeaderDesign { kTopLine = 0, kLeftColumns = 1, kTitleBar = 2 };
enum class SWeekdayIndexDesign { kShown = 0, kHidden = 1 };
enum class SLinesDesign { kSixWeeks = 0, kFiveWeeks = 1, kTwoMonths = 2 };
enum class SFooterDesign { kBottom1 = 0, kBottom2 = 1, kBottom3 = 2, kRight3 = 3, kRight4 = 4, kNone = 5 };

// How many values each design has.
template <typename Design>
inline constexpr int kDesignCount = 0;
template <>
inline constexpr int kDesignCount<SHeaderDesign> = 3;
template <>
inline constexpr int kDesignCount<SWeekdayIndexDesign> = 2;
template <>
inline constexpr int kDesignCount<SLinesDesign> = 3;
template <>
inline constexpr int kDesignCount<SFooterDesign> = 6;

// The footer lies below the weeks (else right of them, or there is none).
constexpr bool IsBottomFooter(SFooterDesign footer) {
  return footer == SFooterDesign::kBottom1 || footer == SFooterDesign::kBottom2 || footer == SFooterDesign::kBottom3;
}

// A design from its stored number (or a list index); out of range gives 0.
template <typename Design>
constexpr Design DesignOf(int value) {
  return value >= 0 && value < kDesignCount<Design> ? static_cast<Design>(value) : Design{};
}

struct SDesigns {
  SHeaderDesign header = SHeaderDesign::kTopLine;
  SWeekdayIndexDesign weekdayIndex = SWeekdayIndexDesign::kShown;
  SLinesDesign lines = SLinesDesign::kFiveWeeks;
  SFooterDesign footer = SFooterDesign::kBottom2;

  // Every design in its range (a value cast from a bad number becomes 0).
  SDesigns Normalised() const;
  bool operator==(const SDesigns& o) const {
    return header == o.header && weekdayIndex == o.weekdayIndex && lines == o.lines && footer == o.footer;
  }
  bool operator!=(const SDesigns& o) const { return !(*this == o); }
};

// A cell size with each side clamped to 8..256.
SSquare ClampCellSize(SSquare size);

struct UCalendarSettings {
  // The defaults: the system's language's name lists, era table and formats,
  // the default GUI font face, the system window colour, today as the
  // count-down date.
  UCalendarSettings();

  SDesigns designs;
  SSquare cellSize{32, 24};  // each side clamped to 8..256 when applied
  SMargin margin{4, 4, 4, 4};
  int firstDayOfWeek = 0;  // weekday of the first date column, 0 = Sunday
  bool showNeighbourMonths = false;
  bool shapeWindow = false;  // a background image shapes the window and adds a title band

  SString fontFace;
  int largeFontSize = 40, mediumFontSize = 18, smallFontSize = 12, microFontSize = 8;
  SColor normalColor{64, 64, 64};
  SColor holidayColor{224, 32, 32};
  SColor semiHolidayColor{96, 96, 255};
  SColor nationalHolidayColor{224, 128, 0};
  SColor customHolidayColor{160, 160, 160};
  SColor headerColor{64, 128, 32};
  SColor footerColor{64, 160, 32};
  SColor selectionColor{160, 160, 224};
  SColor todayColor{208, 192, 128};
  SColor backgroundColor;
  bool monochromeMode = false;

  SDate countDownDate;
  int countDownRange = 0;  // days; negative counts down before the date
  int countDownInterval = 1;
  bool countDownEnabled = false;

  SArray<SString> headerFormats;  // slot 0 month line, 2 and 3 the left header's lines
  SArray<SString> footerFormats;  // slot 0 single line, 3 first of two/three, 1 and 2 right footer
  SString weekdayNames, monthNames, eraTable;
};

}  // namespace slib
