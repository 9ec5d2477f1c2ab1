// The commands' dialogs: each is filled from the caller's values, run modally
// over the main window and, on OK, read back into them. The options dialog's
// pages map to the calendar's settings here, in one place.
#include "app/dialog_runs.h"

#include "dialogs/about_dialog.h"
#include "dialogs/date_dialogs.h"
#include "dialogs/edit_dialog.h"
#include "dialogs/option_dialog.h"
#include "view/calendar_settings.h"

namespace slib {
namespace {

// The colour rows of the options dialog and the settings they edit.
constexpr SColor UCalendarSettings::*kColorSettings[kOptionColorCount] = {
    &UCalendarSettings::normalColor,  &UCalendarSettings::semiHolidayColor,     &UCalendarSettings::holidayColor,
    &UCalendarSettings::nationalHolidayColor, &UCalendarSettings::customHolidayColor,
    &UCalendarSettings::headerColor,  &UCalendarSettings::footerColor,          &UCalendarSettings::selectionColor,
    &UCalendarSettings::todayColor,   &UCalendarSettings::backgroundColor};

// The colour slots of kColorSettings follow the dialog's colour rows, and FillOptions and
// ReadOptions index the same array, so each row reads and writes the same setting. Only the left
// and top margins are shown in the dialog.
void FillOptions(UOptionDialog& dialog, const UCalendarSettings& s, const SString& backgroundPath) {
  dialog.SetValue(OptionKey::kFirstDay, s.firstDayOfWeek);
  dialog.SetValue(OptionKey::kCellWidth, s.cellSize.width);
  dialog.SetValue(OptionKey::kCellHeight, s.cellSize.height);
  // The designs go to the dialog as their int values; ReadOptions turns them back with DesignOf.
  dialog.SetValue(OptionKey::kHeaderDesign, static_cast<int>(s.designs.header));
  dialog.SetValue(OptionKey::kWeekdayIndexDesign, static_cast<int>(s.designs.weekdayIndex));
  dialog.SetValue(OptionKey::kDateDesign, static_cast<int>(s.designs.lines));
  dialog.SetValue(OptionKey::kFooterDesign, static_cast<int>(s.designs.footer));
  for (int slot = 0; slot < kOptionColorCount; ++slot) dialog.SetColor(slot, s.*kColorSettings[slot]);
  dialog.SetFontFace(s.fontFace);
  dialog.SetValue(OptionKey::kLargeFont, s.largeFontSize);
  dialog.SetValue(OptionKey::kMediumFont, s.mediumFontSize);
  dialog.SetValue(OptionKey::kSmallFont, s.smallFontSize);
  dialog.SetValue(OptionKey::kMicroFont, s.microFontSize);
  dialog.SetText(OptionKey::kBackgroundImage, backgroundPath);
  dialog.SetMargin(s.margin.left, s.margin.top);
  dialog.SetText(OptionKey::kWeekdayNames, s.weekdayNames);
  dialog.SetText(OptionKey::kMonthNames, s.monthNames);
  dialog.SetText(OptionKey::kEraTable, s.eraTable);
  dialog.SetValue(OptionKey::kMonochrome, s.monochromeMode);
}

void ReadOptions(const UOptionDialog& dialog, UCalendarSettings& s, SString& backgroundPath) {
  s.firstDayOfWeek = dialog.GetValue(OptionKey::kFirstDay);
  s.cellSize = SSquare(dialog.GetValue(OptionKey::kCellWidth), dialog.GetValue(OptionKey::kCellHeight));
  s.designs.header = DesignOf<SHeaderDesign>(dialog.GetValue(OptionKey::kHeaderDesign));
  s.designs.weekdayIndex = DesignOf<SWeekdayIndexDesign>(dialog.GetValue(OptionKey::kWeekdayIndexDesign));
  s.designs.lines = DesignOf<SLinesDesign>(dialog.GetValue(OptionKey::kDateDesign));
  s.designs.footer = DesignOf<SFooterDesign>(dialog.GetValue(OptionKey::kFooterDesign));
  for (int slot = 0; slot < kOptionColorCount; ++slot) s.*kColorSettings[slot] = dialog.GetColor(slot);
  s.fontFace = dialog.GetFontFace();
  s.largeFontSize = dialog.GetValue(OptionKey::kLargeFont);
  s.mediumFontSize = dialog.GetValue(OptionKey::kMediumFont);
  s.smallFontSize = dialog.GetValue(OptionKey::kSmallFont);
  s.microFontSize = dialog.GetValue(OptionKey::kMicroFont);
  // The background path is returned apart from the settings, in the caller's string.
  backgroundPath = dialog.GetText(OptionKey::kBackgroundImage);
  const auto [x, y] = dialog.GetMargin();
  // The dialog holds only two margin values, so the margin is rebuilt from them alone: a left of 4
  // and a top of 6 come back as SMargin(4, 6, 4, 6), whatever the other two sides held.
  s.margin = SMargin(x, y, x, y);
  s.weekdayNames = dialog.GetText(OptionKey::kWeekdayNames);
  s.monthNames = dialog.GetText(OptionKey::kMonthNames);
  s.eraTable = dialog.GetText(OptionKey::kEraTable);
  // Any nonzero value turns monochrome mode on.
  s.monochromeMode = dialog.GetValue(OptionKey::kMonochrome) != 0;
}

}  // namespace

bool RunJumpDialog(void* owner, int& year, int& month) {
  UJumpDialog dialog;
  dialog.owner = owner;
  dialog.SetYear(year);
  dialog.SetMonth(month);
  // The year and month are left unchanged when the dialog is cancelled.
  if (!dialog.Run()) return false;
  year = dialog.GetYear();
  month = dialog.GetMonth();
  return true;
}

bool RunCountDownDialog(void* owner, SDate& date, int& range, int& interval, bool& enabled) {
  UCounterDialog dialog;
  dialog.owner = owner;
  dialog.SetDate(date);
  dialog.SetRange(range);
  dialog.SetInterval(interval);
  if (!dialog.Run()) return false;
  date = dialog.GetDate();
  range = dialog.GetRange();
  interval = dialog.GetInterval();
  // enabled, like the other outputs, is written only on OK, so a cancelled dialog keeps the
  // caller's flag.
  enabled = dialog.IsEnabled();
  return true;
}

bool RunMemoDialog(void* owner, const SString& prompt, SString& text) {
  SEditDialog dialog;
  dialog.owner = owner;
  dialog.SetPrompt(prompt);
  dialog.SetLine(text);
  if (!dialog.Run()) return false;
  // The prompt is only shown to the user; only the edited line is written back.
  text = dialog.GetLine();
  return true;
}

bool RunOptionsDialog(void* owner, ApplicationState& app) {
  UCalendar* calendar = app.calendar.get();
  // Without a calendar object, no dialog is shown and false is returned.
  if (!calendar) return false;
  // The dialog edits a copy of the settings, and the calendar sees them only through ApplySettings
  // after OK, so a cancel leaves it untouched.
  UCalendarSettings settings = calendar->GetSettings();
  UOptionDialog dialog;
  dialog.owner = owner;
  dialog.SetCalendar(calendar);
  FillOptions(dialog, settings, app.backgroundImagePath);
  if (!dialog.Run()) return false;
  // On OK, app.backgroundImagePath takes the dialog's text, but the path is not passed to the
  // calendar here, and appliedBackgroundPath keeps its old value.
  ReadOptions(dialog, settings, app.backgroundImagePath);
  calendar->ApplySettings(settings);
  return true;
}

void RunAboutDialog(void* owner) {
  UAboutDialog dialog;
  dialog.owner = owner;
  // The dialog's result is ignored, since there is nothing to read back.
  dialog.Run();
}

}  // namespace slib
