// The Japanese lunisolar calendar: months begin on the local day of a new
// moon and are numbered by the sun's 30-degree principal terms, the month
// holding the winter solstice being the 11th.
#pragma once

#include <cstdint>

#include "dates/calendar_systems.h"

namespace slib {

// The lunisolar date of a local date in the zone `zoneOffset` (milliseconds
// added to universal time): year, month (13..24 for a leap month: its number
// plus 12), day 1..30 and, in the weekday slot, the rokuyo index 1..6.
// The month starts of each quarter of the solar year are kept per thread,
// with the days the quarter covers, so that converting neighbouring days is
// a table lookup.
SDateParts LunisolarDateParts(SDate date, int32_t zoneOffset);
// The same result recomputed from the series without the kept month starts.
SDateParts ComputeLunisolarDateParts(SDate date, int32_t zoneOffset);

}  // namespace slib
