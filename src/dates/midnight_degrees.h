// The whole degrees that holiday rules test at local midnight of a date: the
// sun's longitude and the moon's phase angle, kept per thread for recent dates
// and zones so that classifying consecutive days computes each at most once.
#pragma once

#include <cstdint>

#include "dates/date.h"

namespace slib {

// The integer part of SunLongitude at local midnight of the date in the zone
// `zoneOffset` (milliseconds added to universal time): 0..359. Usually told
// from a neighbouring day's value and the bounds of the sun's daily motion,
// without computing the series.
int SunDegreesAtMidnight(SDate date, int32_t zoneOffset);
// The integer part of MoonPhaseAngle at local midnight of the date: 0..359.
int PhaseDegreesAtMidnight(SDate date, int32_t zoneOffset);

}  // namespace slib
