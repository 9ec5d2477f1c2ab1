// The evaluator of the holiday script: one walk over the records for a date.
#include <algorithm>

#include "dates/astronomy.h"
#include "dates/calendar.h"
#include "holidays/holiday_script.h"

namespace slib {
namespace {

// A descriptor's time offset (hours*100+minutes) in milliseconds.
int32_t TimeOffsetMilliseconds(int16_t offset) {
  const int magnitude = offset < 0 ? -offset : offset;
  const int32_t ms = (magnitude / 100 * 60 + magnitude % 100) * 60000;
  return offset < 0 ? -ms : ms;
}

// The date in the calendar of a qualifier letter (0 or g: Gregorian). The
// calendars are made once; the lunisolar one is copied to take the zone, so
// that no test reads the computer's zone or allocates.
SDateParts CalendarParts(uint8_t calendar, int32_t zoneOffset, SDate date) {
  static const SLocalCalendar gregorian;
  static const SJuliusCalendar julian;
  static const SHijraeCalendar hijri;
  static const SAgriculturalCalendar lunisolar;
  switch (calendar) {
    case 'a': {
      SAgriculturalCalendar zoned = lunisolar;
      zoned.SetZoneOffset(zoneOffset);
      return zoned.GetDateParts(date);
    }
    case 'j': return julian.GetDateParts(date);
    case 'h': return hijri.GetDateParts(date);
    default: return gregorian.GetDateParts(date);
  }
}

}  // namespace

SString SHolidayScript::GetDayKind(SDate date) const {
  Answer answer;
  Evaluate(date, Mode::kKind, &answer);
  return answer.kind;
}

SMap<SString, SString> SHolidayScript::GetFestivals(SDate date) const {
  Answer answer;
  Evaluate(date, Mode::kFestivals, &answer);
  return std::move(answer.festivals);
}

SString SHolidayScript::GetWeekdayKind(int weekday) const {
  const int wanted = FloorMod(weekday, 7);
  for (const Record& r : records_)
    if (r.tag == 'w' && r.weekday == wanted) return r.kind;
  return SString();
}

bool SHolidayScript::Evaluate(SDate date, Mode mode, Answer* answer, size_t first, size_t last) const {
  last = std::min(last, records_.size());
  Block block;
  bool found = false;
  for (size_t i = first; i < last; ++i) {
    const Record& r = records_[i];
    switch (r.tag) {
      case 'b':
        block.start = i + 1;
        block.end = SIZE_MAX;
        continue;
      case 'e':
        block.end = i;
        continue;
      case 's':
        return found;
      case '*':
        break;
      default:
        continue;
    }
    // A rule is tested only when the mode asks for what it carries.
    if ((mode == Mode::kKind && r.kind.IsEmpty()) || (mode == Mode::kFestivals && r.festival.IsEmpty()) ||
        !Matches(r, date, block))
      continue;
    found = true;
    if (mode == Mode::kFestivals) {
      if (answer) answer->festivals.Add(r.kind, r.festival);
      continue;
    }
    if (mode == Mode::kKind && answer) answer->kind = r.kind;
    return true;
  }
  return found;
}

// Descriptors are tested in written order and the first failure ends the
// test, so cheap quantities written first spare the costly ones.
bool SHolidayScript::Matches(const Record& rule, SDate date, const Block& block) const {
  const Descriptor* d = Descriptors(rule);
  return std::all_of(d, d + rule.descriptorCount, [&](const Descriptor& one) { return Accepts(one, date, block); });
}

bool SHolidayScript::Accepts(const Descriptor& d, SDate date, const Block& block) const {
  int32_t v = Value(d, date + d.dayOffset, block);
  if (d.modulus > 0) v %= d.modulus;
  const bool inRange = d.minimum <= v && v <= d.maximum;
  return (d.letter & Descriptor::kNegated) ? !inRange : inRange;
}

int32_t SHolidayScript::Value(const Descriptor& d, SDate date, const Block& block) const {
  const char letter = static_cast<char>(d.letter & ~Descriptor::kNegated);
  const int32_t zoneOffset = TimeOffsetMilliseconds(d.timeOffset);
  switch (letter) {
    case 'y': return CalendarParts(d.calendar, zoneOffset, date).year;
    case 'm': return CalendarParts(d.calendar, zoneOffset, date).month;
    case 'd': return CalendarParts(d.calendar, zoneOffset, date).day;
    case 'w': return CalendarParts(d.calendar, zoneOffset, date).weekday;
    case 'j': return date.DayNumber();
    // Whole degrees at local midnight of the descriptor's zone.
    case 's': return static_cast<int32_t>(SunLongitude(UtcOfLocal(date, zoneOffset)));
    case 'l': return static_cast<int32_t>(MoonPhaseAngle(UtcOfLocal(date, zoneOffset)));
    case 'x':
      // The block lies strictly before this rule, and holds no #begin of its
      // own, so the walk inside it goes no deeper.
      return block.IsComplete() && Evaluate(date, Mode::kFlag, nullptr, block.start, block.end) ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace slib
