// The modal dialogs the main window's commands run, each owned by the main
// window; true when the user chose OK and the values were updated.
// Win32 only (dialog_runs_win32.cpp).
#pragma once

#include "app/app_state.h"
#include "dates/date.h"
#include "slib/string.h"

namespace slib {

bool RunJumpDialog(void* owner, int& year, int& month);
bool RunCountDownDialog(void* owner, SDate& date, int& range, int& interval, bool& enabled);
bool RunMemoDialog(void* owner, const SString& prompt, SString& text);
bool RunOptionsDialog(void* owner, ApplicationState& app);
void RunAboutDialog(void* owner);

}  // namespace slib
