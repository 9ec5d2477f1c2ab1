// What the options dialog shows, without the windows: the page names, the
// layout table of every page control (page, kind, label, rectangle, range),
// the drop-down word lists, and the choice of the font face to select.
#pragma once

#include <vector>

#include "slib/array.h"
#include "slib/geometry.h"
#include "slib/string.h"

namespace slib {

constexpr int kOptionPageCount = 7;
constexpr int kOptionColorCount = 10;

// The values the dialog edits; kNone marks labels and action buttons.
enum class OptionKey {
  kNone,
  kMonochrome,
  kFirstDay,
  kCellWidth,
  kCellHeight,
  kHeaderDesign,
  kWeekdayIndexDesign,
  kDateDesign,
  kFooterDesign,
  kWeekdayNames,
  kMonthNames,
  kEraTable,
  kColor,        // the swatch of colour row `slot`
  kColorButton,  // the Change button of colour row `slot`
  kFontFace,
  kLargeFont,
  kMediumFont,
  kSmallFont,
  kMicroFont,
  kBackgroundImage,
  kClearBackground,
  kChangeBackground,
  kMarginX,
  kMarginY,
  kAllUsersScript,
  kUserScript,
  kBackupMemo,
};

enum class OptionKind { kLabel, kCheck, kCombo, kSpin, kEdit, kSwatch, kButton };

// Colour rows, in the order of the slots: normal day, semi-holiday, holiday,
// national holiday, custom holiday (left column), header, footer, selection,
// today, background (right column).
enum OptionColor { kNormalColor, kSemiHolidayColor, kHolidayColor, kNationalHolidayColor, kCustomHolidayColor,
                   kHeaderColor, kFooterColor, kSelectionColor, kTodayColor, kBackgroundColor };

struct OptionRow {
  int page = 0;
  OptionKind kind = OptionKind::kLabel;
  OptionKey key = OptionKey::kNone;
  int slot = 0;          // colour rows
  SString text;          // the label or button text: the language's part and the access key
  SRect rect;            // client pixels
  int lower = 0, upper = 0;  // spin boxes
};

// Every page control in creation order, with the texts of the language.
std::vector<OptionRow> OptionLayout();
// The index of the row of a key (and colour slot); -1 when none.
int FindOptionRow(const std::vector<OptionRow>& rows, OptionKey key, int slot = 0);

// The seven tab names in the language.
SArray<SString> OptionPageNames();
// The language's words of a drop-down list: the weekdays and the four design lists.
SString OptionListWords(OptionKey key);

// The item to select for a font face: the face itself, else the default GUI
// face, else the first item (0 for an empty list).
int ChooseFaceIndex(const SArray<SString>& faces, const SString& face, const SString& defaultFace);

}  // namespace slib
