#include "dates/midnight_degrees.h"

#include <cmath>

#include "dates/astronomy.h"

namespace slib {
namespace {

// One date in one zone. The sun's longitude is held as bounds: exact (within
// rounding) when computed, wider when told from a neighbour.
struct Entry {
  int32_t day = 0;
  int32_t zone = 0;
  bool used = false;
  bool sunKnown = false;
  bool phaseKnown = false;
  int16_t sun = 0;
  int16_t phase = 0;
  double low = 0;   // bounds of the sun's longitude, degrees, not folded
  double high = 0;
};

// Direct-mapped by day, each zone at its own offset: the days a script asks
// around the one it classifies (the shipped one reaches 209 days back) stay
// apart, in two zones at once.
constexpr uint32_t kEntries = 2048;
thread_local Entry t_entries[kEntries];

uint32_t Slot(SDate date, int32_t zone) {
  return (static_cast<uint32_t>(date.DayNumber()) + (static_cast<uint32_t>(zone) * 0x9E3779B1u >> 21)) % kEntries;
}

Entry* Find(SDate date, int32_t zone) {
  Entry& e = t_entries[Slot(date, zone)];
  return e.used && e.day == date.DayNumber() && e.zone == zone ? &e : nullptr;
}

Entry& Take(SDate date, int32_t zone) {
  if (Entry* e = Find(date, zone)) return *e;
  Entry& e = t_entries[Slot(date, zone)];
  e = Entry();
  e.used = true;
  e.day = date.DayNumber();
  e.zone = zone;
  return e;
}

// The motion bounds hold within 10,000 years of 2000.
bool WithinMotionBounds(SDate date) { return date.DayNumber() > -1200000 && date.DayNumber() < 6100000; }

// The rounding of a longitude to double, and more, kept out of the bounds.
constexpr double kRounding = 1e-9;

// Tells the whole degrees of the sun from a neighbour's bounds moved by a
// day's least and greatest motion (`direction` +1 from the day before, -1
// from the day after), when both ends fall in the same degree.
bool TellFromNeighbour(const Entry* neighbour, int direction, Entry& e) {
  if (!neighbour || !neighbour->sunKnown) return false;
  const DailyMotion motion = SunDailyMotion();
  const double low = direction > 0 ? neighbour->low + motion.least : neighbour->low - motion.greatest;
  const double high = direction > 0 ? neighbour->high + motion.greatest : neighbour->high - motion.least;
  if (std::floor(low) != std::floor(high)) return false;
  const double fold = std::floor(low / 360) * 360;
  e.low = low - fold;
  e.high = high - fold;
  e.sun = static_cast<int16_t>(std::floor(e.low));
  return true;
}

}  // namespace

int SunDegreesAtMidnight(SDate date, int32_t zoneOffset) {
  Entry& e = Take(date, zoneOffset);
  if (e.sunKnown) return e.sun;
  const bool told = WithinMotionBounds(date) && (TellFromNeighbour(Find(date - 1, zoneOffset), 1, e) ||
                                                 TellFromNeighbour(Find(date + 1, zoneOffset), -1, e));
  if (!told) {
    const long double longitude = SunLongitude(UtcOfLocal(date, zoneOffset));
    e.sun = static_cast<int16_t>(longitude);
    e.low = static_cast<double>(longitude) - kRounding;
    e.high = static_cast<double>(longitude) + kRounding;
  }
  e.sunKnown = true;
  return e.sun;
}

int PhaseDegreesAtMidnight(SDate date, int32_t zoneOffset) {
  Entry& e = Take(date, zoneOffset);
  if (!e.phaseKnown) {
    e.phase = static_cast<int16_t>(MoonPhaseAngle(UtcOfLocal(date, zoneOffset)));
    e.phaseKnown = true;
  }
  return e.phase;
}

}  // namespace slib
