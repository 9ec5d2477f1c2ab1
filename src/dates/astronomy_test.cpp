#include "dates/astronomy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/test_support.h"

namespace slib {
namespace {

SDateTime Utc(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0) {
  return SDateTime(SDate(y, m, d), STime(h, min, s, ms));
}

TEST(Astronomy, CosineToTheLastBits) {
  // Reference values to 25 digits, for arguments up to the size the moon's
  // series reaches in year 9999; the last one is pi/2 rounded to a long
  // double, whose cosine only an exact argument reduction gets right.
  struct Case {
    long double x, cosine, tolerance;
  };
  const Case cases[] = {
      {0.75L, 0.7316888688738208863118388L, 1e-19L},
      {1.5625L, 0.008296231623858377477906458L, 1e-19L},
      {3.140625L, -0.999999531823301611704207L, 1e-19L},
      {-1000.125L, 0.4549002213366933901869372L, 1e-19L},
      {123456.75L, 0.01269521406412672017006869L, 1e-19L},
      {3200000.375L, 0.7184636374110569881613863L, 1e-19L},
      {1e7L, -0.9072703861817395611617128L, 1e-19L},
      {0xC90FDAA22168C235p-63L, -2.508278806334166011778664e-20L, 1e-30L},
  };
  for (const Case& c : cases) EXPECT_NEAR(Cosine(c.x), c.cosine, c.tolerance) << static_cast<double>(c.x);
}

TEST(Astronomy, LongitudesStayBelow360AndNeverNegative) {
  // Hourly over two years, and far instants the series were not made for.
  for (SDateTime t = Utc(2023, 1, 1); t.Date() < SDate(2025, 1, 1); t = t + STime(1, 0, 0, 0)) {
    for (long double l : {SunLongitude(t), MoonLongitude(t)}) {
      ASSERT_GE(l, 0) << t.Date().DayNumber();
      ASSERT_LT(l, 360) << t.Date().DayNumber();
      ASSERT_FALSE(std::signbit(l));
    }
  }
  for (SDateTime t : {SDateTime(), Utc(0, 1, 1), Utc(9999, 12, 31, 23, 59), SDateTime(SDate::FromDayNumber(-1), STime())}) {
    for (long double l : {SunLongitude(t), MoonLongitude(t)}) {
      EXPECT_GE(l, 0);
      EXPECT_LT(l, 360);
    }
    double phase = MoonPhaseAngle(t);
    EXPECT_GE(phase, 0);
    EXPECT_LT(phase, 360);
  }
}

// The sun's longitude, the solar terms and the new moons against an accurate
// ephemeris (testdata/astronomy_reference.txt: VSOP87 with nutation and
// aberration, Meeus' new moons, measured delta T). Measured over every term
// and new moon of 1900..2100, the truncated series promise this much: the
// 14-term sun series with its delta-T model runs ahead of the true sun by
// -0.0003 to 0.013 degrees, so a solar term comes from half a minute late to
// 19 minutes early; the 61-term moon series puts a new moon within 2 minutes.
// The tolerances below leave a little room around those figures.
TEST(Astronomy, AgreesWithAnAccurateEphemeris) {
  using ruvane::testing::ReferenceRows;
  const std::string file = RUVANE_SOURCE_DIR "/src/dates/testdata/astronomy_reference.txt";
  auto at = [](const std::vector<double>& r, size_t i) {
    return Utc(int(r[i]), int(r[i + 1]), int(r[i + 2]), int(r[i + 3]), int(r[i + 4]), int(r[i + 5]));
  };
  const long double minute = 1.0L / 1440;

  const auto suns = ReferenceRows(file, "sun");
  ASSERT_EQ(suns.size(), 8u) << file;
  for (const auto& r : suns) {
    long double ahead = SunLongitude(at(r, 0)) - r[6];
    ahead -= 360 * std::floor((ahead + 180) / 360);
    EXPECT_GE(ahead, -0.001L) << r[0];
    EXPECT_LE(ahead, 0.014L) << r[0];
  }
  const auto terms = ReferenceRows(file, "term");
  ASSERT_EQ(terms.size(), 7u * 24) << file;
  for (const auto& r : terms) {
    const long double early = at(r, 2).GetJulianDate() - SolarTermInstant(int(r[0]), int(r[1])).GetJulianDate();
    EXPECT_GE(early, -1 * minute) << r[0] << " " << r[1];
    EXPECT_LE(early, 20 * minute) << r[0] << " " << r[1];
  }
  const auto moons = ReferenceRows(file, "newmoon");
  ASSERT_GE(moons.size(), 7u * 12) << file;
  for (const auto& r : moons) {
    const SDateTime reference = at(r, 0);
    const long double off =
        NewMoonInstant(SDateTime(reference.Date() - 3, STime()), 1, 0).GetJulianDate() - reference.GetJulianDate();
    EXPECT_LE(std::fabs(off), 3 * minute) << r[0] << "/" << r[1] << "/" << r[2];
  }
  // The full moon of 25 January 2024 at 17:54 UT.
  EXPECT_NEAR(MoonPhaseAngle(Utc(2024, 1, 25, 17, 54)), 180, 0.02);
}

// The searches to the millisecond. The series and the searches are fixed
// arithmetic that every build must follow bit for bit; these are that
// arithmetic's own results, so a divergence between builds shows here first
// (how near they are to the sky is checked above).
TEST(Astronomy, SolarTermsAndNewMoonsToTheMillisecond) {
  struct Case {
    SDateTime found, expected;
  };
  const SDateTime from = Utc(2024, 1, 20);
  const Case cases[] = {
      {SolarTermInstant(2024, 0), Utc(2024, 3, 20, 2, 54, 6, 913)},
      {SolarTermInstant(2024, 90), Utc(2024, 6, 20, 20, 39, 46, 223)},
      {SolarTermInstant(2024, 180), Utc(2024, 9, 22, 12, 33, 36, 88)},
      {SolarTermInstant(2024, 270), Utc(2024, 12, 21, 9, 10, 47, 527)},
      {NewMoonInstant(from, -1, 0), Utc(2024, 1, 11, 11, 56, 42, 812)},
      {NewMoonInstant(from, 1, 0), Utc(2024, 2, 9, 22, 58, 25, 98)},
      {NewMoonInstant(from, 1, 180), Utc(2024, 1, 25, 17, 53, 23, 25)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.found.Date(), c.expected.Date()) << c.expected.Date().DayNumber();
    EXPECT_EQ(c.found.Time().Milliseconds(), c.expected.Time().Milliseconds()) << c.expected.Date().DayNumber();
  }
  const double phase = MoonPhaseAngle(cases[4].found);
  EXPECT_TRUE(phase < 0.0005 || phase > 359.9995) << phase;
}

// The motion bounds hold for every day sampled across the years 1..3999 (a
// day's change is the mean of the motion over it), and they are tight enough
// to tell a whole degree of the sun or a new moon's day from one value.
TEST(Astronomy, DailyMotionBoundsHold) {
  const DailyMotion sun = SunDailyMotion();
  const DailyMotion elongation = ElongationDailyMotion();
  EXPECT_GT(sun.least, 0.94);
  EXPECT_LT(sun.greatest, 1.03);
  EXPECT_GT(elongation.least, 9.5);
  EXPECT_LT(elongation.greatest, 15);
  const STime day(24, 0, 0, 0);
  for (SDateTime t = Utc(1, 1, 1, 5); t.Date() < SDate(4000, 1, 1); t = SDateTime(t.Date() + 47, t.Time())) {
    const SDateTime next = t + day;
    const double sunChange = std::fmod(static_cast<double>(SunLongitude(next) - SunLongitude(t)) + 360, 360);
    const double elongationChange = std::fmod(ElongationPast(next, 0) - ElongationPast(t, 0) + 360, 360);
    ASSERT_TRUE(sun.least <= sunChange && sunChange <= sun.greatest) << t.Date().DayNumber() << " " << sunChange;
    ASSERT_TRUE(elongation.least <= elongationChange && elongationChange <= elongation.greatest)
        << t.Date().DayNumber() << " " << elongationChange;
  }
}

TEST(Astronomy, NewMoonWithoutDirectionIsTheNullInstant) {
  SDateTime none = NewMoonInstant(Utc(2024, 1, 20, 6), 0, 0);
  EXPECT_TRUE(none.Date().IsNull());
  EXPECT_EQ(none.Time().Milliseconds(), 0);
}

}  // namespace
}  // namespace slib
