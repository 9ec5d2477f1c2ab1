// The text forms of the calendar's settings as the registry keeps them, read
// and written without the registry: the design codes ("T1W1D5B2") and the
// count-down ("1,2010/04/01,-3,1").
#pragma once

#include "slib/string.h"
#include "view/calendar_settings.h"

namespace slib {

// Design codes: header T1 top line, L2 left columns, T0 (or L0) title bar;
// weekday index W1 shown, W0 hidden; lines D6, D5, D0 (two months); footer
// B1, B2, B3, R3, R4, B0 (or R0) none.
//
// Reads two bytes at a time while the first is printable ASCII (upper-cased)
// and a second exists; each known code sets its design, the first unknown
// one ends the reading.
SDesigns ReadDesignCodes(SStringUnion text, SDesigns designs = SDesigns());
// The codes in the order header, weekday index, lines, footer.
SString WriteDesignCodes(const SDesigns& designs);

// The count-down as "enabled,date,range,interval": enabled when the first
// number is not 0; a date of three zeros is the null date.
void ReadCountDown(SStringUnion text, UCalendarSettings& settings);
SString WriteCountDown(const UCalendarSettings& settings);

}  // namespace slib
