// The main window's decisions, apart from the window: the title, the
// background path of a month, wheel steps, which menu items are greyed, the
// span message and the clipboard copy in Unicode.
// main_window_win32.cpp applies them to the window.
#pragma once

#include <string>
#include <vector>

#include "dates/date.h"
#include "slib/array.h"
#include "slib/string.h"
#include "slib/token.h"
#include "view/calendar.h"

namespace slib {

// The product name in every language the program speaks.
constexpr char kProductName[] = "Ruvane Calendar\tja:るばねカレンダー\tkr:루바네 캘린더";

// The application title: the product name when there is one, else the
// program's FileDescription, else the program file's name without extension.
SString ChooseApplicationTitle(const SString& productName, const SString& fileDescription,
                               const SString& modulePath);
// Whether a command-line argument asks to start resident in the tray.
bool IsTrayArgument(const SString& argument);

// The background image path for a month: the '?' characters of the
// file-name part become the month number written with as many digits
// (zero-padded, the last digits when there are fewer); '?' in the folder part
// stays. Walked by characters, so a trail byte is never taken for a
// separator or a '?'.
SString ResolveBackgroundPath(const SString& pattern, int month);

// Months stepped by a wheel delta: one per full notch of 120, truncated
// towards zero, away from the user forward.
int WheelSteps(int delta);

struct SMenuItemState {
  const char* name;
  bool enabled;
};
// The enabled state of the main menu's month, memo and span items for the
// displayed month (0, 0 when the window is hidden), the selection's region,
// whether a span start is memorized and today's month.
std::vector<SMenuItemState> MainMenuStates(int year, int month, SToken region, bool memorized,
                                           SDate today);

// The message of a span calculation from start to end: the two dates and
// the signed number of days, in the language (Japanese with the weekday).
SString SpanText(const UCalendar& calendar, SDate start, SDate end, SToken language);

// The label of the memo dialog for a date.
SString MemoPrompt(const UCalendar& calendar, SDate date);

// The copy text of the displayed month in UTF-16 with CR LF line ends: the
// same Japanese text as the calendar's copy text, whatever the code page.
std::u16string CopyTextUnicode(const UCalendar& calendar);

}  // namespace slib
