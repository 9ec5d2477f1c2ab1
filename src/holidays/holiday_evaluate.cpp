// The evaluator of the holiday script: one walk over the records for a date.
#include <algorithm>

#include "dates/astronomy.h"
#include "dates/calendar_systems.h"
#include "dates/lunisolar.h"
#include "dates/midnight_degrees.h"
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
// calendars are made once, so that no test reads the computer's zone or
// allocates; the lunisolar date is converted in the descriptor's zone, from
// the kept month starts unless `plain`.
SDateParts CalendarParts(uint8_t calendar, int32_t zoneOffset, SDate date, bool plain) {
  static const SLocalCalendar gregorian;
  static const SJuliusCalendar julian;
  static const SHijraeCalendar hijri;
  switch (calendar) {
    case 'a': return plain ? ComputeLunisolarDateParts(date, zoneOffset) : LunisolarDateParts(date, zoneOffset);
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

// The date a walk classifies, with its Gregorian parts computed once for all
// the rules that read them.
struct SHolidayScript::Day {
  explicit Day(SDate d) : date(d) {}
  const SDateParts& Gregorian() {
    if (!decomposed) {
      date.Decompose(gregorian.year, gregorian.month, gregorian.day);
      gregorian.weekday = date.GetWeekday();
      decomposed = true;
    }
    return gregorian;
  }

  SDate date;
  SDateParts gregorian;
  bool decomposed = false;
};

bool SHolidayScript::Evaluate(SDate date, Mode mode, Answer* answer, size_t first, size_t last) const {
  last = std::min(last, records_.size());
  Day day(date);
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
    // A rule is tested only when the mode asks for what it carries, and not
    // in a month its month descriptors exclude.
    if ((mode == Mode::kKind && r.kind.IsEmpty()) || (mode == Mode::kFestivals && r.festival.IsEmpty()) ||
        (!plain_ && !(r.months >> day.Gregorian().month & 1)) || !Matches(r, day, block))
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
bool SHolidayScript::Matches(const Record& rule, Day& day, const Block& block) const {
  const Descriptor* d = Descriptors(rule);
  return std::all_of(d, d + rule.descriptorCount, [&](const Descriptor& one) { return Accepts(one, day, block); });
}

bool SHolidayScript::Accepts(const Descriptor& d, Day& day, const Block& block) const {
  int32_t v = 0;
  const char letter = static_cast<char>(d.letter & ~Descriptor::kNegated);
  if (d.dayOffset == 0 && (d.calendar == 0 || d.calendar == 'g') && !plain_ &&
      (letter == 'y' || letter == 'm' || letter == 'd' || letter == 'w')) {
    const SDateParts& parts = day.Gregorian();
    v = letter == 'y' ? parts.year : letter == 'm' ? parts.month : letter == 'd' ? parts.day : parts.weekday;
  } else {
    v = Value(d, day.date + d.dayOffset, block);
  }
  if (d.modulus > 0) v %= d.modulus;
  const bool inRange = d.minimum <= v && v <= d.maximum;
  return (d.letter & Descriptor::kNegated) ? !inRange : inRange;
}

int32_t SHolidayScript::Value(const Descriptor& d, SDate date, const Block& block) const {
  const char letter = static_cast<char>(d.letter & ~Descriptor::kNegated);
  const int32_t zoneOffset = TimeOffsetMilliseconds(d.timeOffset);
  switch (letter) {
    case 'y': return CalendarParts(d.calendar, zoneOffset, date, plain_).year;
    case 'm': return CalendarParts(d.calendar, zoneOffset, date, plain_).month;
    case 'd': return CalendarParts(d.calendar, zoneOffset, date, plain_).day;
    case 'w': return CalendarParts(d.calendar, zoneOffset, date, plain_).weekday;
    case 'j': return date.DayNumber();
    // Whole degrees at local midnight of the descriptor's zone.
    case 's':
      return plain_ ? static_cast<int32_t>(SunLongitude(UtcOfLocal(date, zoneOffset)))
                    : SunDegreesAtMidnight(date, zoneOffset);
    case 'l':
      return plain_ ? static_cast<int32_t>(MoonPhaseAngle(UtcOfLocal(date, zoneOffset)))
                    : PhaseDegreesAtMidnight(date, zoneOffset);
    case 'x': return block.IsComplete() && BlockMatches(date, block) ? 1 : 0;
    // The compiler accepts p so that scripts written for a quantity this
    // calendar does not have still load; its value is always 0.
    case 'p':
    default:
      return 0;
  }
}

// The block lies strictly before the rule asking, and holds no #begin of its
// own, so the walk inside it goes no deeper. Neighbouring days ask for the
// same dates (x<1, x>1, x), so the answers of recent dates are kept.
bool SHolidayScript::BlockMatches(SDate date, const Block& block) const {
  if (plain_) return Evaluate(date, Mode::kFlag, nullptr, block.start, block.end);
  BlockAnswer& kept = blockAnswers_[static_cast<uint32_t>(date.DayNumber()) % blockAnswers_.size()];
  if (kept.known && kept.day == date && kept.start == block.start && kept.end == block.end) return kept.matches;
  const bool matches = Evaluate(date, Mode::kFlag, nullptr, block.start, block.end);
  kept = BlockAnswer{true, date, block.start, block.end, matches};
  return matches;
}

}  // namespace slib
