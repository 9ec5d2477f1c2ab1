// The settings as the registry key holds them: one table that maps each
// value name to its setting, read from a map of value texts and written back
// to one. Only the key access (registry_win32.cpp) and the window calls
// (settings_store_win32.cpp) lie outside.
#pragma once

#include "slib/geometry.h"
#include "slib/map.h"
#include "slib/string.h"
#include "view/calendar_settings.h"

namespace slib {

// The settings that belong to the shell rather than the calendar object.
struct UShellSettings {
  SString backgroundImagePath;  // as stored, '?' month placeholders included
  int transparency = 0;         // 0..240, 0 opaque
  bool hasPosition = false;     // false: the window stays where it is
  SPoint position;              // the window rectangle's top left, screen pixels
};

// The texts written beside the settings and never read back.
struct USettingsInfo {
  SString applicationTitle;  // the key's unnamed value
  SString webSite;
  SString installDirectory;  // the program folder with its separator
};

// Reads the values of the map into the settings in the order of the table
// (the caller applies them with UCalendar::ApplySettings). A value missing
// or empty keeps its setting, except the background image, font face, first
// day of week and transparency, which then become empty or 0. Names are
// matched exactly, case included.
void ReadSettingsMap(const SMapText& values, UCalendarSettings& calendar, UShellSettings& shell);

// Every value of the table in its written form, then the three texts of
// info. An empty name format is written (and set in the settings) as " ".
SMapText WriteSettingsMap(UCalendarSettings& calendar, const UShellSettings& shell, const USettingsInfo& info);

}  // namespace slib
