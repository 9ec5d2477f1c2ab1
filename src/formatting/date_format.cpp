#include "formatting/date_format.h"

#include <array>
#include <cstring>

#include "dates/calendar_systems.h"
#include "slib/ascii.h"
#include "slib/number.h"
#include "slib/language.h"
#include "slib/platform_locale.h"

namespace slib {
namespace {

// The specifier letters with, position by position, what each needs (date or
// time), whether the calendar modifier applies, and its kind (number or
// string):
//   J day number   j ms of the day   h m s z hour minute second millisecond
//   Y M D W year, month 1-12, day, weekday (lunisolar: rokuyo 1-6)
//   G g era name, era year   T t 1 before noon / 2 after, hour 0-11
//   X x the locale's date, time   P 1 in a lunisolar leap month, else 0
constexpr char kLetters[] = "JjhmszYMDWGgTtXxP";
constexpr char kNeeds[] = "dtttttddddddttdtd";
constexpr char kCalendar[] = "------++++++----+";
constexpr char kKinds[] = "nnnnnnnnnnsnnnssn";

// Position of a specifier letter in the table, or -1.
int LetterIndex(char letter) {
  const char* found = letter ? std::strchr(kLetters, letter) : nullptr;
  return found ? static_cast<int>(found - kLetters) : -1;
}

bool IsNumberLetter(char letter) {
  int i = LetterIndex(letter);
  return i >= 0 && kKinds[i] == 'n';
}


SSpecifierValue Number(int32_t n) {
  SSpecifierValue v;
  v.kind = SSpecifierValue::Kind::kNumber;
  v.number = n;
  return v;
}

SSpecifierValue Text(SString text) {
  SSpecifierValue v;
  if (text.IsEmpty()) return v;
  v.kind = SSpecifierValue::Kind::kText;
  v.text = std::move(text);
  return v;
}

// The specifiers of one formatting run. Calendar parts and eras are computed
// once per calendar: a long format with many ?A specifiers would otherwise
// redo the lunisolar astronomy for each.
class Evaluation {
 public:
  Evaluation(SDate date, std::optional<STime> time, SStringUnion eraTable)
      : date_(date), time_(time), eraTable_(eraTable) {}

  SSpecifierValue Evaluate(char letter, char calendarLetter) {
    const int i = LetterIndex(letter);
    if (i < 0 || (kNeeds[i] == 'd' && date_.IsNull()) || (kNeeds[i] == 't' && !time_)) return SSpecifierValue();
    const int slot = CalendarSlot(kCalendar[i] == '+' ? calendarLetter : 'G');
    const STime time = time_.value_or(STime());
    const int hour = time.GetHour();
    switch (letter) {
      case 'J': return Number(date_.DayNumber());
      case 'j': return Number(time.Milliseconds());
      case 'h': return Number(hour);
      case 'm': return Number(time.GetMinute());
      case 's': return Number(time.GetSecond());
      case 'z': return Number(time.GetMillisecond());
      case 'Y': return Number(Parts(slot).year);
      case 'M': return Number(PlainMonth(Parts(slot)));
      case 'D': return Number(Parts(slot).day);
      case 'W': return Number(Parts(slot).weekday);
      case 'G': return Era(slot).found ? Text(Era(slot).name) : SSpecifierValue();
      case 'g': return Era(slot).found && Era(slot).year >= 0 ? Number(Era(slot).year) : SSpecifierValue();
      case 'T': return Number(hour / 12 + 1);
      case 't': return Number(hour % 12);
      case 'X': return Text(SString(platform::LocaleDateText(SDateTime(date_, time).ToSystemTime())));
      case 'x': return Text(SString(platform::LocaleTimeText(SDateTime(date_, time).ToSystemTime())));
      case 'P': return Number(static_cast<int32_t>(FloorDiv(Parts(slot).month - 1, 12)));
      default: return SSpecifierValue();
    }
  }

 private:
  static constexpr char kCalendarLetters[] = "GAJH";

  // A, J and H choose their calendars; every other letter the Gregorian one.
  static int CalendarSlot(char letter) {
    for (int slot = 1; slot < 4; ++slot)
      if (letter == kCalendarLetters[slot]) return slot;
    return 0;
  }

  // A lunisolar leap month (13..24) gives its plain number.
  static int PlainMonth(const SDateParts& parts) { return FloorMod(parts.month - 1, 12) + 1; }

  const SDateParts& Parts(int slot) {
    if (!parts_[slot]) parts_[slot] = MakeCalendar(kCalendarLetters[slot])->GetDateParts(date_);
    return *parts_[slot];
  }

  // The era of the calendar's year, month and day read as a Gregorian date.
  const SEra& Era(int slot) {
    if (!eras_[slot]) {
      const SDateParts& p = Parts(slot);
      eras_[slot] = LookupEra(eraTable_, SDate(p.year, PlainMonth(p), p.day));
    }
    return *eras_[slot];
  }

  SDate date_;
  std::optional<STime> time_;
  SStringUnion eraTable_;
  std::array<std::optional<SDateParts>, 4> parts_;
  std::array<std::optional<SEra>, 4> eras_;
};

// One pass over a format; see date_format.h for the language.
class Formatter {
 public:
  Formatter(SStringUnion format, SDate date, std::optional<STime> time, SStringUnion eraTable, SToken encoding)
      : p_(format.begin()), end_(format.end()), encoding_(encoding), evaluation_(date, time, eraTable) {}

  SString Run() {
    for (CharStep c; (c = Next()).length != 0;) {
      const char* at = p_;
      p_ += c.length;
      if (c.length == 1 && IsAsciiControl(c.code)) {
        current_.AppendByte(c.code == '\t' ? '\t' : ' ');
      } else if (c.code == '<') {
        front_ += current_;
        current_.Clear();
        lastValue_ = false;
        groupOpen_ = true;
      } else if (c.code == '>') {
        CloseGroup();
      } else if (c.code == '%') {
        if (!Percent()) break;
        if (emptied_) return SString();
      } else {
        current_.Append(std::string_view(at, static_cast<size_t>(c.length)));
      }
    }
    // A group still open at the end is closed, so the text before it stays.
    if (groupOpen_) CloseGroup();
    return current_;
  }

 private:
  // The format ends at its end or at a NUL byte, whatever the encoding.
  CharStep Next() const { return p_ < end_ && *p_ ? NextChar(p_, end_, encoding_) : CharStep(); }
  bool At(char c) const { return p_ < end_ && *p_ == c; }

  // A group keeps its text only when its last specifier gave a value.
  void CloseGroup() {
    current_ = lastValue_ ? front_ + current_ : front_;
    front_.Clear();
    lastValue_ = true;
    groupOpen_ = false;
  }

  // What follows a "%"; false at the end of the format.
  bool Percent() {
    const CharStep c = Next();
    if (c.length == 0) return false;
    p_ += c.length;
    if (c.length != 1) return true;  // "%" and a double-byte character: both dropped
    const char next = static_cast<char>(c.code);
    if (next == '\t' || next == '%') current_.AppendByte(next);
    else if (next == ' ' || IsAsciiControl(c.code)) current_.AppendByte(' ');
    else if (IsAsciiUpper(next) || IsAsciiLower(next)) Specifier(next);
    return true;
  }

  void Specifier(char letter) {
    int width = 0;
    char calendar = 'G';
    for (;;) {
      if (At('#')) {
        ++width;
        ++p_;
      } else if (At('?') && p_ + 1 < end_ && (IsAsciiUpper(p_[1]) || IsAsciiLower(p_[1]))) {
        if (IsAsciiUpper(p_[1])) calendar = p_[1];
        p_ += 2;
      } else {
        break;
      }
    }
    SSpecifierValue value = evaluation_.Evaluate(letter, calendar);
    // A number letter without a value still owns its map: the map is read
    // and has no effect at all (not even a number that would end the run),
    // rather than showing up as text.
    const bool number = value.kind == SSpecifierValue::Kind::kNumber;
    if (At('{') && (number || (value.kind == SSpecifierValue::Kind::kNone && IsNumberLetter(letter)))) {
      ++p_;
      emptied_ = !ReadMap(number ? &value : nullptr);
    }
    Write(value, width);
    lastValue_ = value.kind != SSpecifierValue::Kind::kNone;
  }

  // The items of a value map after its "{", applied to value, or only read
  // when value is null; false when a number of 1000000 or more in an
  // applied map ends the whole run.
  bool ReadMap(SSpecifierValue* value) {
    int32_t v = value ? value->number : 0;
    while (p_ < end_) {
      const char op = (*p_ && std::strchr("%*+-/", *p_)) ? *p_++ : 0;
      int32_t n = 0;
      for (; p_ < end_ && IsAsciiDigit(*p_); ++p_) {
        if (n >= 1000000) continue;  // [0, 1000000]: a longer number is as big
        if ((n = n * 10 + (*p_ - '0')) >= 1000000 && value) return false;
      }
      if (op) {
        v = Apply(op, v, n);
      } else if (At('=') && p_ + 1 < end_ && p_[1] == '"') {
        p_ += 2;
        SString text = QuotedText();
        if (value && n == v) *value = Text(std::move(text));
      } else {
        if (At('}')) ++p_;
        break;
      }
      if (At(',')) ++p_;
    }
    if (value) value->number = v;
    return true;
  }

  // Integer arithmetic that wraps instead of overflowing; "%" and "/" by 0
  // leave the value as it is. Division truncates toward zero.
  static int32_t Apply(char op, int32_t v, int32_t n) {
    const auto wrap = [](int64_t x) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(x))); };
    switch (op) {
      case '%': return n ? v % n : v;
      case '/': return n ? v / n : v;
      case '*': return wrap(static_cast<int64_t>(v) * n);
      case '+': return wrap(static_cast<int64_t>(v) + n);
      default: return wrap(static_cast<int64_t>(v) - n);
    }
  }

  // The text up to the next double quote (or the end of the format), which
  // is passed.
  SString QuotedText() {
    const char* first = p_;
    for (CharStep c; (c = Next()).length != 0; p_ += c.length) {
      if (c.code == '"') return SString(first, p_++);
    }
    p_ = end_;
    return SString(first, p_);
  }

  void Write(SSpecifierValue& value, int width) {
    if (value.kind == SSpecifierValue::Kind::kNumber) {
      current_ += FormatNumber(value.number, width);
    } else if (value.kind == SSpecifierValue::Kind::kText) {
      if (width > 0 && value.text.CharCount(encoding_) > width) value.text.SetCharLength(width, encoding_);
      current_ += value.text;
    }
  }

  const char* p_;
  const char* end_;
  SToken encoding_;
  Evaluation evaluation_;
  SString current_;
  SString front_;  // the text in front of an open group
  bool lastValue_ = true;
  bool groupOpen_ = false;
  bool emptied_ = false;
};

}  // namespace

SString FormatDate(SStringUnion format, SDate date, SStringUnion eraTable, SToken encoding) {
  return Formatter(format, date, std::nullopt, eraTable, encoding).Run();
}

SString FormatDateTime(SStringUnion format, SDate date, STime time, SStringUnion eraTable, SToken encoding) {
  return Formatter(format, date, time, eraTable, encoding).Run();
}

SSpecifierValue EvaluateSpecifier(char letter, char calendarLetter, SDate date, std::optional<STime> time,
                                  SStringUnion eraTable) {
  return Evaluation(date, time, eraTable).Evaluate(letter, calendarLetter);
}

}  // namespace slib
