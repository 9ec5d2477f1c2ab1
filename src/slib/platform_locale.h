// The platform seam for the user locale's date and time texts
// (platform_locale_win32.cpp, platform_locale_posix.cpp).
#pragma once

#include <string>

#include "slib/platform.h"

namespace slib::platform {

// The date of t in the user locale's default short date form, and the time
// of t in its default time form, in the active code page; empty when the
// system cannot format it. Windows asks GetDateFormatA / GetTimeFormatA,
// Linux the date and time forms of the LC_TIME locale.
std::string LocaleDateText(const SystemTime& t);
std::string LocaleTimeText(const SystemTime& t);

}  // namespace slib::platform
