// The longitudes of the sun and the moon from truncated periodic series, and
// the instants at which they reach a chosen angle. Instants are universal
// time; angles are degrees. Arithmetic is in long double (x87 extended on
// both builds) with a cosine of our own, so every build gives the same bits.
#pragma once

#include "dates/date.h"

namespace slib {

// The sun's and the moon's ecliptic longitudes, 0 <= L < 360.
long double SunLongitude(SDateTime instant);
long double MoonLongitude(SDateTime instant);
// Moon minus sun, each rounded to double first, folded into 0..360: 0 at new
// moon, 180 at full moon.
double MoonPhaseAngle(SDateTime instant);

// The instant at which the sun's longitude reaches `angle`, searched forward
// from 1 January of `year` at 00:00.
SDateTime SolarTermInstant(int year, int angle);
// The instant at which moon minus sun equals `angle` (0: a new moon), searched
// backward from `start` for a negative direction and forward for a positive
// one; the null instant for direction 0.
SDateTime NewMoonInstant(SDateTime start, int direction, int angle);

// The degrees by which the moon's elongation (moon minus sun) has passed
// `angle`, 0..360: the quantity the new-moon search drives to 0.
double ElongationPast(SDateTime instant, double angle);

// The least and the greatest change in one day of the sun's longitude and
// of the moon's elongation that the series allow, in degrees, for instants
// within 10,000 years of 2000 (bounds of their derivatives, term by term).
// With them a value known at one instant bounds the value at another.
struct DailyMotion {
  double least;
  double greatest;
};
DailyMotion SunDailyMotion();
DailyMotion ElongationDailyMotion();

// cos x for x in radians, to about one unit in the last place of a long
// double, computed the same way on every build.
long double Cosine(long double x);

}  // namespace slib
