// The dialogs are not built yet: every run answers Cancel.
#include "app/dialog_runs.h"

namespace slib {

bool RunJumpDialog(void*, int&, int&) { return false; }
bool RunCountDownDialog(void*, SDate&, int&, int&, bool&) { return false; }
bool RunMemoDialog(void*, const SString&, SString&) { return false; }
bool RunOptionsDialog(void*, ApplicationState&) { return false; }
void RunAboutDialog(void*) {}

}  // namespace slib
