#include "dates/midnight_degrees.h"

#include <gtest/gtest.h>

#include "dates/astronomy.h"

namespace slib {
namespace {

// The kept degrees equal the series' at every midnight, whichever way the
// days are asked: forward and backward (told from the neighbour on either
// side), two zones in turn, and after a jump.
TEST(MidnightDegrees, EqualTheSeriesAtEveryMidnight) {
  const int32_t zones[] = {9 * 3600000, -(5 * 3600000 + 17 * 60000)};
  auto check = [&](SDate d) {
    for (int32_t zone : zones) {
      const SDateTime midnight = UtcOfLocal(d, zone);
      ASSERT_EQ(SunDegreesAtMidnight(d, zone), static_cast<int>(SunLongitude(midnight)))
          << d.DayNumber() << " " << zone;
      ASSERT_EQ(PhaseDegreesAtMidnight(d, zone), static_cast<int>(MoonPhaseAngle(midnight))) << d.DayNumber();
    }
  };
  for (SDate d(1990, 1, 1); d <= SDate(2030, 12, 31); d += 1) check(d);
  for (SDate d(2101, 12, 31); d >= SDate(2098, 1, 1); d -= 1) check(d);
  for (SDate d : {SDate(1, 1, 1), SDate(3999, 12, 31), SDate(9999, 12, 31), SDate(), SDate(1, 1, 2)}) check(d);
}

}  // namespace
}  // namespace slib
