#include "dates/astronomy.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "slib/platform.h"

namespace slib {
namespace {

// Every floating-point exception is masked when the program starts, so that
// the astronomy never traps on the extreme values it may meet, whatever the
// processor's settings were.
[[maybe_unused]] const bool kExceptionsMasked = (platform::MaskFloatingPointExceptions(), true);

// Degrees to radians, deliberately this truncated value: the series were
// fitted with it.
constexpr long double kRadiansPerDegree = 0.01745329251994L;
// Days per degree of the sun's motion and of the moon's elongation (a
// synodic month of 29.530589 days over 360 degrees).
constexpr double kDaysPerSolarDegree = 1.014561639564;
constexpr double kDaysPerLunarDegree = 0.08202941388889;
// A search stops within this many degrees of its target, or after this many
// corrections.
constexpr double kTolerance = 0.0005;
constexpr int kCorrections = 21;

// The table values are single precision (the moon's rates double) on
// purpose: their rounding is part of the series.
struct SunTerm {
  float amplitude, rate, phase;
};
constexpr SunTerm kSunTerms[] = {
    {0.02f, 71998.1f, 265.1f}, {0.002f, 32964, 158},   {0.0018f, 19, 159},    {0.0018f, 445267, 208},
    {0.0015f, 45038, 254},     {0.0013f, 22519, 352},  {0.0007f, 65929, 45},  {0.0007f, 3035, 110},
    {0.0007f, 9038, 64},       {0.0006f, 33718, 316},  {0.0005f, 155, 118},   {0.0005f, 2281, 221},
    {0.0004f, 29930, 48},      {0.0004f, 31557, 161},
};

struct MoonTerm {
  float amplitude;
  double rate;
  float phase;
};
constexpr MoonTerm kMoonTerms[] = {
    {6.2888f, 477198.868, 44.963f}, {1.274f, 413335.35, 10.74f},  {0.6583f, 890534.22, 145.7f},
    {0.2136f, 954397.74, 179.93f},  {0.1851f, 35999.05, 87.53f},  {0.1144f, 966404, 276.5f},
    {0.0588f, 63863.5, 124.2f},     {0.0571f, 377336.3, 13.2f},   {0.0533f, 1367733.1, 280.7f},
    {0.0458f, 854535.2, 148.2f},    {0.0409f, 441199.8, 47.4f},   {0.0347f, 445267.1, 27.9f},
    {0.0304f, 513197.9, 222.5f},    {0.0154f, 75870, 41},         {0.0125f, 1443603, 52},
    {0.011f, 489205, 142},          {0.0107f, 1303870, 246},      {0.01f, 1431597, 315},
    {0.0085f, 826671, 111},         {0.0079f, 449334, 188},       {0.0068f, 926533, 323},
    {0.0052f, 31932, 107},          {0.005f, 481266, 205},        {0.004f, 1331734, 283},
    {0.004f, 1844932, 56},          {0.004f, 133, 29},            {0.0038f, 1781068, 21},
    {0.0037f, 541062, 259},         {0.0028f, 1934, 145},         {0.0027f, 918399, 182},
    {0.0026f, 1379739, 17},         {0.0024f, 99863, 122},        {0.0023f, 922466, 163},
    {0.0022f, 818536, 151},         {0.0021f, 990397, 357},       {0.0021f, 71998, 85},
    {0.0021f, 341337, 16},          {0.0018f, 401329, 274},       {0.0016f, 1856938, 152},
    {0.0012f, 1267871, 249},        {0.0011f, 1920802, 186},      {0.0009f, 858602, 129},
    {0.0008f, 1403732, 98},         {0.0007f, 790672, 114},       {0.0007f, 405201, 50},
    {0.0007f, 485333, 186},         {0.0007f, 27864, 127},        {0.0006f, 111869, 38},
    {0.0006f, 2258267, 156},        {0.0005f, 1908795, 90},       {0.0005f, 1745069, 24},
    {0.0005f, 509131, 242},         {0.0004f, 39871, 223},        {0.0004f, 12006, 187},
    {0.0003f, 958465, 340},         {0.0003f, 381404, 354},       {0.0003f, 349472, 337},
    {0.0003f, 1808933, 58},         {0.0003f, 549197, 220},       {0.0003f, 4067, 70},
    {0.0003f, 2322131, 191},
};

// Julian centuries from J2000 on the dynamical time scale: universal time
// plus delta T = 24.349 + 72.318 T1 + 29.950 T1^2 seconds, T1 counted in
// centuries from 1900.
long double Centuries(SDateTime instant) {
  const long double jd = instant.GetJulianDate();
  const long double t1 = (jd - 2415020) / 36525;
  const long double deltaT =
      0.0008370138888888889L * t1 + 0.00028181712962962964L + 0.00034664351851851854L * (t1 * t1);
  return (jd + deltaT - 2451545) / 36525;
}

// Folds a longitude into 0 <= L < 360. Taking multiples of 3600 away first
// equals subtracting 3600 repeatedly, which is exact for every value the
// series can reach.
long double NormalizeLongitude(long double l) {
  if (l <= -3600 || l >= 3600) l = std::fmod(l, 3600.0L);
  while (l < 0) l += 360;
  while (l >= 360) l -= 360;
  return l + 0.0L;  // no negative zero
}

template <typename Term, size_t N>
long double AddTerms(long double l, long double t, const Term (&terms)[N]) {
  for (const Term& term : terms) l += term.amplitude * Cosine((t * term.rate + term.phase) * kRadiansPerDegree);
  return l;
}

// The Taylor coefficients c[k] = (-1)^(k+1) / (first + 2k + 2)!, k = 0..9:
// first = 0 gives cos r = 1 + r^2 (c[0] + r^2 (c[1] + ...)), first = 1 gives
// sin r / r the same way.
struct TaylorCoefficients {
  long double c[10];
  constexpr explicit TaylorCoefficients(int first) : c() {
    long double factorial = 1;
    for (int n = 1, k = 0; k < 10; ++n) {
      factorial *= n;
      if (n == first + 2 * (k + 1)) {
        c[k] = (k % 2 == 0 ? -1 : 1) / factorial;
        ++k;
      }
    }
  }
};
constexpr TaylorCoefficients kCosineCoefficients(0);
constexpr TaylorCoefficients kSineCoefficients(1);

// The series to the last bit of a long double for |r| <= pi/4.
long double TaylorSeries(long double r2, const TaylorCoefficients& coefficients) {
  long double t = 0;
  for (int k = 9; k >= 0; --k) t = r2 * (coefficients.c[k] + t);
  return 1 + t;
}

// Moves t to the Julian Date jd (to the millisecond).
SDateTime At(long double jd) {
  SDateTime t;
  t.SetJulianDate(static_cast<double>(jd));
  return t;
}

// Fixed-point search for the instant at which offset(t), the degrees by which
// the body has passed the target (0..360), reaches 0: a first step to the
// target at the mean rate in the direction searched, then corrections toward
// whichever side of the target is nearer.
template <typename Offset>
SDateTime Converge(SDateTime t, bool forward, double daysPerDegree, Offset offset) {
  const double s = offset(t);
  t = At(t.GetJulianDate() + (forward ? (360 - s) * daysPerDegree : -s * daysPerDegree));
  for (int i = 0; i < kCorrections; ++i) {
    const double e = offset(t);
    if (e < kTolerance || e > 360 - kTolerance) break;
    t = At(t.GetJulianDate() + (e >= 180 ? (360 - e) * daysPerDegree : -e * daysPerDegree));
  }
  return t;
}

// The largest |d/dT| of the periodic terms, in degrees per Julian century.
template <typename Term, size_t N>
constexpr double TermsSlope(const Term (&terms)[N]) {
  double slope = 0;
  for (const Term& term : terms) slope += double(term.amplitude) * double(term.rate);
  return slope * double(kRadiansPerDegree);
}

// The centuries of T that the motion bounds hold for, and a relative margin
// that covers delta T's own drift (below 2e-6 there) and rounding.
constexpr double kMotionCenturies = 100;
constexpr double kMotionMargin = 1e-5;
constexpr double kDaysPerCentury = 36525;

constexpr DailyMotion Widened(double mean, double deviation) {
  return {(mean - deviation) / kDaysPerCentury * (1 - kMotionMargin),
          (mean + deviation) / kDaysPerCentury * (1 + kMotionMargin)};
}

// The sun's mean motion, its equation of centre (with the term growing with
// T) and the periodic terms; the moon's mean motion and its terms.
constexpr double kSunMean = 36000.7695;
constexpr double kSunDeviation = 1.9147 * 35999.05 * double(kRadiansPerDegree) + 0.0048 +
                                 0.0048 * kMotionCenturies * 35999.05 * double(kRadiansPerDegree) +
                                 TermsSlope(kSunTerms);
constexpr double kMoonMean = 481267.8809;
constexpr double kMoonDeviation = TermsSlope(kMoonTerms);

}  // namespace

DailyMotion SunDailyMotion() { return Widened(kSunMean, kSunDeviation); }

DailyMotion ElongationDailyMotion() {
  const DailyMotion sun = SunDailyMotion();
  const DailyMotion moon = Widened(kMoonMean, kMoonDeviation);
  return {moon.least - sun.greatest, moon.greatest - sun.least};
}

long double Cosine(long double x) {
  if (!std::isfinite(x)) return std::numeric_limits<long double>::quiet_NaN();
  // x = n pi/2 + r with |r| <= pi/4; pi/2 in three parts, the first two short
  // enough that n times them is exact for |n| < 2^32.
  constexpr long double kTwoOverPi = 0xA2F9836E4E44152Ap-64L;
  constexpr long double kHalfPi1 = 0xC90FDAA2p-31L;
  constexpr long double kHalfPi2 = 0x2168C234p-63L;
  constexpr long double kHalfPi3 = 0xC4C6628B80DC1CD1p-127L;
  const long double n = std::floor(x * kTwoOverPi + 0.5L);
  const long double r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
  const long double r2 = r * r;
  // The quadrant: n's low two bits (two's complement, as n mod 4 gives them),
  // read from the integer while n fits one.
  const int quadrant = std::fabs(n) < 0x1p62L ? static_cast<int>(static_cast<int64_t>(n) & 3)
                                              : static_cast<int>(static_cast<int64_t>(std::fmod(n, 4.0L)) & 3);
  switch (quadrant) {
    case 0: return TaylorSeries(r2, kCosineCoefficients);
    case 1: return -r * TaylorSeries(r2, kSineCoefficients);
    case 2: return -TaylorSeries(r2, kCosineCoefficients);
    default: return r * TaylorSeries(r2, kSineCoefficients);
  }
}

long double SunLongitude(SDateTime instant) {
  const long double t = Centuries(instant);
  const long double c = Cosine((35999.05L * t + 267.52L) * kRadiansPerDegree);
  const long double l = 36000.7695L * t + 280.4659L + 1.9147L * c - 0.0048L * t * c;
  return NormalizeLongitude(AddTerms(l, t, kSunTerms));
}

long double MoonLongitude(SDateTime instant) {
  const long double t = Centuries(instant);
  const long double l = 481267.8809L * t + 218.3162L;
  return NormalizeLongitude(AddTerms(l, t, kMoonTerms));
}

double MoonPhaseAngle(SDateTime instant) {
  const double moon = static_cast<double>(MoonLongitude(instant));
  const double sun = static_cast<double>(SunLongitude(instant));
  double a = moon - sun;
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

SDateTime SolarTermInstant(int year, int angle) {
  const double target = angle;
  return Converge(SDateTime(SDate(year, 1, 1), STime()), true, kDaysPerSolarDegree, [target](SDateTime t) {
    return std::fmod(static_cast<double>(SunLongitude(t)) - target + 360, 360.0);
  });
}

SDateTime NewMoonInstant(SDateTime start, int direction, int angle) {
  if (direction == 0) return SDateTime();
  const double target = angle;
  return Converge(start, direction > 0, kDaysPerLunarDegree,
                  [target](SDateTime t) { return ElongationPast(t, target); });
}

double ElongationPast(SDateTime instant, double angle) {
  return std::fmod(static_cast<double>(MoonLongitude(instant)) - static_cast<double>(SunLongitude(instant)) - angle +
                       720,
                   360.0);
}

}  // namespace slib
