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

QuarterMonths ComputeQuarter(int year, int quarter, int32_t zone) {
  const SDate termDay = LocalDate(SolarTermInstant(year, quarter), zone);
  // The last new moon before the end of the solar term's local day.
  SDateTime newMoon = NewMoonInstant(UtcOfLocal(termDay + 1, zone), -1, 0);
  QuarterMonths months;
  int degrees[kMaxMonths];
  months.starts[0] = LocalDate(newMoon, zone);
  degrees[0] = WholeDegrees(SunAtMidnight(months.starts[0], zone));
  months.count = 1;
  while (months.count < kMaxMonths) {
    // A new moon at least 27 days after the last one is the next one.
    newMoon = NewMoonInstant(SDateTime(newMoon.Date() + 27, STime()), 1, 0);
    const int i = months.count++;
    months.starts[i] = LocalDate(newMoon, zone);
    degrees[i] = WholeDegrees(SunAtMidnight(months.starts[i], zone));
    if (months.count > 2 && degrees[i - 1] / 90 != degrees[i] / 90) break;
  }
  if (months.count == kMaxMonths) {
    for (int k = 0; k + 1 < months.count && months.leap < 0; ++k)
      if (degrees[k] / 30 == degrees[k + 1] / 30) months.leap = k;
  }
  return months;
}

SDateParts PartsInQuarter(SDate date, int quarter, const QuarterMonths& months) {
  // The month that begins last on or before the date.
  int next = 0;
  while (next < months.count && !(date < months.starts[next])) ++next;
  const int index = std::max(next - 1, 0);

  const int q = quarter / 30;
  SDateParts parts;
  if (months.leap < 0 || months.leap > index) {
    parts.month = (q + index + 1) % 12 + 1;
  } else if (months.leap < index) {
    parts.month = (q + index) % 12 + 1;
  } else {
    parts.month = (q + index) % 12 + 13;  // a leap month carries the number of the month before it
  }
  int year, month, day;
  date.Decompose(year, month, day);
  const bool lateMonth = (parts.month >= 6 && parts.month <= 12) || parts.month >= 18;
  parts.year = month <= 2 && lateMonth ? year - 1 : year;
  parts.day = date - months.starts[index] + 1;
  parts.weekday = FloorMod(parts.month + parts.day - 2, 6) + 1;
  return parts;
}

// The quarter of the date and the Gregorian year whose solar term opens it.
struct QuarterKey {
  int year;
  int quarter;
};

QuarterKey KeyOf(SDate date, int32_t zone) {
  const int quarter = QuarterOf(date, zone);
  int year, month, day;
  date.Decompose(year, month, day);
  return {quarter == 270 && month <= 3 ? year - 1 : year, quarter};
}

// A few quarters per thread: a month view touches two, a year eight, and the
// holiday script asks in its own zone beside the display's.
struct KeptQuarter {
  bool valid = false;
  int year = 0, quarter = 0;
  int32_t zone = 0;
  QuarterMonths months;
};
constexpr int kKeptQuarters = 8;
thread_local KeptQuarter t_kept[kKeptQuarters];
thread_local int t_nextKept = 0;

const QuarterMonths& KeptMonths(QuarterKey key, int32_t zone) {
  for (const KeptQuarter& kept : t_kept)
    if (kept.valid && kept.year == key.year && kept.quarter == key.quarter && kept.zone == zone) return kept.months;
  KeptQuarter& slot = t_kept[t_nextKept];
  t_nextKept = (t_nextKept + 1) % kKeptQuarters;
  slot = KeptQuarter{true, key.year, key.quarter, zone, ComputeQuarter(key.year, key.quarter, zone)};
  return slot.months;
}

}  // namespace

SDateParts LunisolarDateParts(SDate date, int32_t zoneOffset) {
  const QuarterKey key = KeyOf(date, zoneOffset);
  return PartsInQuarter(date, key.quarter, KeptMonths(key, zoneOffset));
}

SDateParts ComputeLunisolarDateParts(SDate date, int32_t zoneOffset) {
  const QuarterKey key = KeyOf(date, zoneOffset);
  return PartsInQuarter(date, key.quarter, ComputeQuarter(key.year, key.quarter, zoneOffset));
}

}  // namespace slib
