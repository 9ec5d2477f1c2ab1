/*
 * Builds the memo dialog's prompt by having the calendar format the date with the current
 * language's text.
 */
#include "dialogs/edit_dialog.h"

#include "slib/language.h"
#include "view/calendar.h"

namespace slib {

SString MemoPrompt(const UCalendar& calendar, SDate date) {
  return calendar.Format(SelectLanguageText("Memo - %Y/%M/%D\tja:メモ - %Y##年%M##月%D##日"), date);
}

}  // namespace slib
