#include "dates/lunisolar.h"

#include <algorithm>
#include <cmath>

#include "dates/astronomy.h"

namespace slib {
namespace {

constexpr int kMaxMonths = 6;

// The months from the one holding the solar term that opens a quarter of the
// solar year (longitude 0, 90, 180 or 270) to the first one that begins in
// the next quarter.
struct QuarterMonths {
  int count = 0;
  SDate starts[kMaxMonths];
  // With six months one of them holds no principal term: the first month k
  // whose start and the next month's start lie in the same 30 degrees. -1
  // when there is none.
  int leap = -1;
  // The collection stopped at the first month that begins in the next
  // quarter (not at the limit of six).
  bool closed = false;
};

SDate LocalDate(SDateTime instant, int32_t zone) { return LocalOfUtc(instant, zone).Date(); }

long double SunAtMidnight(SDate date, int32_t zone) { return SunLongitude(UtcOfLocal(date, zone)); }

int WholeDegrees(long double longitude) { return static_cast<int>(std::trunc(longitude)); }

// The quarter (0, 90, 180 or 270) in which the sun stands at local midnight of
// the date.
int QuarterOf(SDate date, int32_t zone) {
  const long double quarters = std::trunc(SunAtMidnight(date, zone) * (1.0L / 90));
  // A longitude a hair below 360 may round up to 4 quarters.
  return 90 * std::min(static_cast<int>(quarters), 3);
}

// A quarter of the solar year: its angle and the Gregorian year whose solar
// term opens it.
struct QuarterKey {
  int year;
  int quarter;

  QuarterKey Previous() const { return quarter == 0 ? QuarterKey{year - 1, 270} : QuarterKey{year, quarter - 90}; }
  QuarterKey Next() const { return quarter == 270 ? QuarterKey{year + 1, 0} : QuarterKey{year, quarter + 90}; }
  bool operator==(QuarterKey other) const { return year == other.year && quarter == other.quarter; }
};

QuarterKey KeyOf(SDate date, int32_t zone) {
  const int quarter = QuarterOf(date, zone);
  int year, month, day;
  date.Decompose(year, month, day);
  return {quarter == 270 && month <= 3 ? year - 1 : year, quarter};
}

// The local day of the solar term that opens the quarter, as the midnight test
// of QuarterOf sees it: the last day at whose midnight the sun has not yet
// reached the quarter. The search for the term's instant stops within its
// tolerance, up to a minute off, so its local day may lie on the other side
// of a midnight; the test settles it, so that a date and the month starts of
// its quarter agree.
SDate TermDay(QuarterKey key, int32_t zone) {
  SDate day = LocalDate(SolarTermInstant(key.year, key.quarter), zone);
  // The search lands within a day of the term; a few steps more only matter
  // far from the centuries the series were made for.
  constexpr int kSteps = 8;
  for (int i = 0; i < kSteps && QuarterOf(day + 1, zone) != key.quarter; ++i) day += 1;
  for (int i = 0; i < kSteps && QuarterOf(day, zone) == key.quarter; ++i) day -= 1;
  return day;
}

// Collects the month starts of a quarter: `nextStart` gives the local days of
// consecutive new moons, the first being the last new moon before the end of
// the solar term's day, and false when it cannot tell a day.
template <typename NextStart>
bool CollectMonths(int32_t zone, QuarterMonths& months, NextStart nextStart) {
  int degrees[kMaxMonths];
  months.count = 0;
  while (months.count < kMaxMonths) {
    const int i = months.count++;
    if (!nextStart(months.starts[i])) return false;
    degrees[i] = WholeDegrees(SunAtMidnight(months.starts[i], zone));
    if (months.count > 2 && degrees[i - 1] / 90 != degrees[i] / 90) {
      months.closed = true;
      break;
    }
  }
  if (months.count == kMaxMonths) {
    for (int k = 0; k + 1 < months.count && months.leap < 0; ++k)
      if (degrees[k] / 30 == degrees[k + 1] / 30) months.leap = k;
  }
  return true;
}

QuarterMonths ComputeQuarter(QuarterKey key, int32_t zone) {
  // The last new moon before the end of the solar term's local day, then one
  // at least 27 days after each.
  SDateTime newMoon = NewMoonInstant(UtcOfLocal(TermDay(key, zone) + 1, zone), -1, 0);
  bool first = true;
  QuarterMonths months;
  CollectMonths(zone, months, [&](SDate& day) {
    if (!first) newMoon = NewMoonInstant(SDateTime(newMoon.Date() + 27, STime()), 1, 0);
    first = false;
    day = LocalDate(newMoon, zone);
    return true;
  });
  return months;
}

// The month number of month `index` of the quarter's months.
int MonthNumber(const QuarterMonths& months, int quarter, int index) {
  const int q = quarter / 30;
  if (months.leap < 0 || months.leap > index) return (q + index + 1) % 12 + 1;
  if (months.leap < index) return (q + index) % 12 + 1;
  return (q + index) % 12 + 13;  // a leap month carries the number of the month before it
}

// The number of the quarter's first month, the one holding its solar term:
// the number the month had on its first day, in the previous quarter. The two
// quarters differ when the previous one counted a month holding two principal
// terms as one; a month keeps its number to its end.
int FirstMonthNumber(const QuarterMonths& months, int quarter, const QuarterMonths& previous) {
  for (int j = 1; j < previous.count; ++j)
    if (previous.starts[j] == months.starts[0]) return MonthNumber(previous, (quarter + 270) % 360, j);
  return MonthNumber(months, quarter, 0);
}

// The month that begins last on or before the date.
int MonthIndex(SDate date, const QuarterMonths& months) {
  int next = 0;
  while (next < months.count && !(date < months.starts[next])) ++next;
  return std::max(next - 1, 0);
}

SDateParts PartsOf(SDate date, int number, SDate monthStart) {
  SDateParts parts;
  parts.month = number;
  int year, month, day;
  date.Decompose(year, month, day);
  const bool lateMonth = (number >= 6 && number <= 12) || number >= 18;
  parts.year = month <= 2 && lateMonth ? year - 1 : year;
  parts.day = date - monthStart + 1;
  parts.weekday = FloorMod(parts.month + parts.day - 2, 6) + 1;
  return parts;
}

// ---- Kept quarters
//
// Converting consecutive days finds each quarter once: its months, the days
// it covers (from the day after its solar term to the day of the next one)
// and its first month's number are kept per thread, so that a date inside
// them is a table lookup. The new moons of a kept quarter are not searched to
// the second: the motion bounds of the series narrow each one down only until
// its local day is certain, a month after the last one. The full search lands
// within seconds of the same new moon, so both give the same day; a new moon
// within a margin of a local midnight is left to the full search.

// A new moon that may lie within 30 s (in days) of a local midnight has its
// day left to the full search, which stops within 5 s of the new moon.
constexpr double kMidnightMargin = 30.0 / 86400;
constexpr double kSynodicMonth = 29.530589;
constexpr int kMaxEvaluations = 10;

SDateTime AtJulianDate(double jd) {
  SDateTime t;
  t.SetJulianDate(jd);
  return t;
}

// Consecutive new moons, from the last one before a local midnight on, as the
// local days on which they fall.
class NewMoonDays {
 public:
  // `estimate`: the Julian Date of the midnight (`fromMidnight`) or of the
  // last new moon found.
  NewMoonDays(int32_t zone, double estimate, bool fromMidnight)
      : zone_(zone), estimate_(estimate), fromMidnight_(fromMidnight) {}

  // The day of the next new moon; false when its day cannot be told cheaply.
  bool Next(SDate& day) {
    if (fromMidnight_) {
      // The last new moon before the midnight: the moon has passed it by
      // the elongation there, at the mean rate to a first estimate.
      fromMidnight_ = false;
      estimate_ -= ElongationPast(AtJulianDate(estimate_), 0) * (1 / kMeanRate);
    } else {
      estimate_ += kSynodicMonth;
    }
    return Locate(day);
  }

  double Estimate() const { return estimate_; }

 private:
  static constexpr double kMeanRate = 360 / kSynodicMonth;

  // Narrows down the new moon nearest to the estimate (within a quarter of a
  // month of it) until its local day is certain.
  bool Locate(SDate& day) {
    const DailyMotion motion = ElongationDailyMotion();
    double low = -HUGE_VAL, high = HUGE_VAL;
    for (int i = 0; i < kMaxEvaluations; ++i) {
      const SDateTime t = AtJulianDate(estimate_);
      const double jd = static_cast<double>(t.GetJulianDate());
      double past = ElongationPast(t, 0);
      if (past > 180) past -= 360;
      // The new moon lies `past` degrees of elongation before t, at a rate
      // within the motion bounds.
      low = std::max(low, jd - past / (past >= 0 ? motion.least : motion.greatest));
      high = std::min(high, jd - past / (past >= 0 ? motion.greatest : motion.least));
      estimate_ = std::min(std::max(jd - past / kMeanRate, low), high);
      day = LocalDate(AtJulianDate(low - kMidnightMargin), zone_);
      if (day == LocalDate(AtJulianDate(high + kMidnightMargin), zone_)) return true;
    }
    return false;
  }

  int32_t zone_;
  double estimate_;
  bool fromMidnight_;
};

struct KeptQuarter {
  bool valid = false;
  QuarterKey key{0, 0};
  int32_t zone = 0;
  // The dates filed under this quarter; empty (first > last) when unknown.
  SDate first, last;
  QuarterMonths months;
  int firstNumber = 0;
  // The estimate of the last month start's new moon; NAN when its months
  // came from the full search.
  double lastNewMoon = NAN;
};

// A few quarters per thread: a month view touches two, a year five, and the
// holiday script asks in its own zone beside the display's.
constexpr int kKeptQuarters = 8;
thread_local KeptQuarter t_kept[kKeptQuarters];
thread_local int t_nextKept = 0;
thread_local int t_lastHit = 0;

KeptQuarter* FindKept(QuarterKey key, int32_t zone) {
  for (KeptQuarter& kept : t_kept)
    if (kept.valid && kept.key == key && kept.zone == zone) return &kept;
  return nullptr;
}

// The months of the quarter from kept new moons: continuing the previous
// quarter's when it is kept and ends where this one begins, else from the
// term day's midnight. False when a new moon's day needs the full search.
bool KeptMonths(int32_t zone, SDate termDay, const KeptQuarter* previous, QuarterMonths& months,
                double& lastNewMoon) {
  int shared = 0;
  SDate sharedStarts[2];
  NewMoonDays newMoons(zone, static_cast<double>(UtcOfLocal(termDay + 1, zone).GetJulianDate()), true);
  if (previous && previous->months.closed && !std::isnan(previous->lastNewMoon)) {
    const QuarterMonths& p = previous->months;
    // Its last two starts are the last new moon on or before the term day
    // and the one after it.
    if (p.starts[p.count - 2] <= termDay && termDay < p.starts[p.count - 1]) {
      sharedStarts[0] = p.starts[p.count - 2];
      sharedStarts[1] = p.starts[p.count - 1];
      shared = 2;
      newMoons = NewMoonDays(zone, previous->lastNewMoon, false);
    }
  }
  int taken = 0;
  const bool found = CollectMonths(zone, months, [&](SDate& day) {
    if (taken < shared) {
      day = sharedStarts[taken++];
      return true;
    }
    return newMoons.Next(day);
  });
  lastNewMoon = newMoons.Estimate();
  return found;
}

// A quarter's days, months and last new moon (not its first month's number),
// continuing from the previous quarter when that is given.
KeptQuarter BuildQuarter(QuarterKey key, int32_t zone, const KeptQuarter* previous) {
  KeptQuarter quarter;
  quarter.valid = true;
  quarter.key = key;
  quarter.zone = zone;
  // The previous quarter's last day is this quarter's term day.
  const SDate termDay = previous && !(previous->last < previous->first) ? previous->last : TermDay(key, zone);
  const SDate nextTermDay = TermDay(key.Next(), zone);
  quarter.first = termDay + 1;
  quarter.last = nextTermDay;
  // Both days as the midnight test sees them, less than half a year apart:
  // every date between them lies in this quarter.
  if (!(QuarterOf(quarter.first, zone) == key.quarter && quarter.last - quarter.first < 180 &&
        QuarterOf(quarter.last + 1, zone) == key.Next().quarter)) {
    quarter.first = nextTermDay + 1;
    quarter.last = termDay;
  }
  if (!KeptMonths(zone, termDay, previous, quarter.months, quarter.lastNewMoon)) {
    quarter.months = ComputeQuarter(key, zone);
    quarter.lastNewMoon = NAN;
  }
  return quarter;
}

const KeptQuarter& KeepQuarter(QuarterKey key, int32_t zone) {
  const KeptQuarter* previous = FindKept(key.Previous(), zone);
  KeptQuarter before;
  if (!previous) {
    before = BuildQuarter(key.Previous(), zone, nullptr);
    previous = &before;
  }
  KeptQuarter quarter = BuildQuarter(key, zone, previous);
  quarter.firstNumber = FirstMonthNumber(quarter.months, key.quarter, previous->months);
  KeptQuarter& slot = t_kept[t_nextKept];
  t_nextKept = (t_nextKept + 1) % kKeptQuarters;
  slot = quarter;
  return slot;
}

SDateParts PartsInQuarter(SDate date, const KeptQuarter& kept) {
  const int index = MonthIndex(date, kept.months);
  const int number = index == 0 ? kept.firstNumber : MonthNumber(kept.months, kept.key.quarter, index);
  return PartsOf(date, number, kept.months.starts[index]);
}

// The kept quarter whose days hold the date, when the date's Gregorian year
// files it under the same key.
const KeptQuarter* KeptHolding(SDate date, int32_t zone) {
  for (int n = 0; n < kKeptQuarters; ++n) {
    const int i = (t_lastHit + n) % kKeptQuarters;
    const KeptQuarter& kept = t_kept[i];
    if (!kept.valid || kept.zone != zone || date < kept.first || kept.last < date) continue;
    int year, month, day;
    date.Decompose(year, month, day);
    if ((kept.key.quarter == 270 && month <= 3 ? year - 1 : year) != kept.key.year) return nullptr;
    t_lastHit = i;
    return &kept;
  }
  return nullptr;
}

}  // namespace

SDateParts LunisolarDateParts(SDate date, int32_t zoneOffset) {
  if (const KeptQuarter* kept = KeptHolding(date, zoneOffset)) return PartsInQuarter(date, *kept);
  const QuarterKey key = KeyOf(date, zoneOffset);
  const KeptQuarter* kept = FindKept(key, zoneOffset);
  return PartsInQuarter(date, kept ? *kept : KeepQuarter(key, zoneOffset));
}

SDateParts ComputeLunisolarDateParts(SDate date, int32_t zoneOffset) {
  const QuarterKey key = KeyOf(date, zoneOffset);
  const QuarterMonths months = ComputeQuarter(key, zoneOffset);
  const int index = MonthIndex(date, months);
  const int number = index == 0 ? FirstMonthNumber(months, key.quarter, ComputeQuarter(key.Previous(), zoneOffset))
                                : MonthNumber(months, key.quarter, index);
  return PartsOf(date, number, months.starts[index]);
}

}  // namespace slib
