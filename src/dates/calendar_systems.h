// Calendar systems: a date read as year, month, day and a weekday slot in the
// Gregorian (the base class), Julian, Japanese lunisolar and tabular Hijri
// calendars. An object lives for one question and holds only its zone offset
// (the lunisolar month starts it reuses are kept per thread, see lunisolar.h).
#pragma once

#include <cstdint>
#include <memory>

#include "dates/date.h"

namespace slib {

struct SDateParts {
  int year = 0;
  int month = 0;    // 1..12; the lunisolar calendar gives 13..24 for a leap month (its number + 12)
  int day = 0;
  int weekday = 0;  // 0 = Sunday ... 6; the lunisolar calendar gives the rokuyo index 1..6
};

class SLocalCalendar {
 public:
  // Reads the computer's zone offset (GetTimeZoneOffset).
  SLocalCalendar();
  virtual ~SLocalCalendar() = default;

  virtual SDateParts GetDateParts(SDate date) const;

  // Milliseconds added to universal time to get local time; only the
  // lunisolar calendar uses it. May be replaced before asking.
  int32_t ZoneOffset() const { return zoneOffset_; }
  void SetZoneOffset(int32_t offset) { zoneOffset_ = offset; }

 private:
  int32_t zoneOffset_;
};

class SJuliusCalendar : public SLocalCalendar {
 public:
  SDateParts GetDateParts(SDate date) const override;
};

// The Japanese lunisolar calendar, computed from the sun and the moon.
class SAgriculturalCalendar : public SLocalCalendar {
 public:
  SDateParts GetDateParts(SDate date) const override;
};

class SHijraeCalendar : public SLocalCalendar {
 public:
  SDateParts GetDateParts(SDate date) const override;
};

// The calendar of a letter, upper or lower case: A lunisolar, J Julian,
// H Hijri; anything else Gregorian.
std::unique_ptr<SLocalCalendar> MakeCalendar(char letter);

}  // namespace slib
