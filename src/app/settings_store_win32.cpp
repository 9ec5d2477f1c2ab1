// LoadSettings and SaveSettings: the show and hide of the window fill the
// calendar object from the data files and the registry key, and write both
// back.
#include <windows.h>

#include "app/app_state.h"
#include "app/registry.h"
#include "app/settings_map.h"
#include "app/settings_store.h"
#include "app/window_shape.h"
#include "slib/message.h"
#include "slib/path.h"

namespace slib {

void LoadSettings(void* window, ApplicationState& app) {
  UCalendar& calendar = *app.calendar;
  LoadDataFiles(calendar, UDataFolders::Locate(), app.memoDirty, app.unsavedMemos);
  // A key that cannot be read leaves the map empty: every setting keeps its default.
  SMapText values;
  ReadRegistryValues(kSettingsKey, values);
  UCalendarSettings settings = calendar.GetSettings();
  UShellSettings shell;
  ReadSettingsMap(values, settings, shell);
  app.backgroundImagePath = shell.backgroundImagePath;
  if (shell.hasPosition) MoveWindowTo(window, shell.position);
  app.transparency = shell.transparency;
  if (app.transparency != 0) SetTransparency(window, app.transparency);
  calendar.ApplySettings(settings);
}

void SaveSettings(void* window, ApplicationState& app) {
  const UCalendar& calendar = *app.calendar;
  SaveMemoFile(calendar, UDataFolders::Locate(), app.memoDirty, app.unsavedMemos);
  UShellSettings shell;
  shell.backgroundImagePath = app.backgroundImagePath;
  shell.transparency = app.transparency;
  shell.hasPosition = true;
  const SRect rect = GetWindowPosition(window);
  shell.position = SPoint(rect.left, rect.top);
  const USettingsInfo info{GetApplicationTitle(), SString(kWebSite), PathParts(ModuleFile(), "dp")};
  // The calendar object goes with the hide, so the " " of empty name lists
  // only needs to reach the key.
  UCalendarSettings settings = calendar.GetSettings();
  // Write failures are not reported: the settings stay in force until the end.
  WriteRegistryValues(kSettingsKey, WriteSettingsMap(settings, shell, info));
}

}  // namespace slib
