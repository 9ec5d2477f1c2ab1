// The era table: "1989/1/8="平成" 1926/12/25="昭和" 2088=""".
#include <algorithm>
#include <vector>

#include "formatting/date_format.h"
#include "slib/ascii.h"
#include "slib/language.h"

namespace slib {
namespace {

struct EraEntry {
  SDate start;
  int startYear = 0;
  int eraYear = 1;
  SString name;
};

// Numbers of the table saturate here, far beyond any date the calendar shows.
constexpr int kLargestNumber = 999999;

class EraTableReader {
 public:
  explicit EraTableReader(SStringUnion table) : p_(table.begin()), end_(table.end()) {}

  // Every entry of the table; false when any of it is malformed.
  bool ReadAll(std::vector<EraEntry>& entries) {
    for (SkipBlanks(false); p_ < end_; SkipBlanks(false)) {
      EraEntry entry;
      if (!ReadEntry(entry)) return false;
      entries.push_back(std::move(entry));
    }
    return true;
  }

 private:
  bool At(char c) const { return p_ < end_ && *p_ == c; }
  bool AtDigit() const { return p_ < end_ && IsAsciiDigit(*p_); }

  void SkipBlanks(bool tabs) {
    while (At(' ') || (tabs && At('\t'))) ++p_;
  }

  // A number with the blanks around it; TABs count as blanks only next to
  // digits. Without digits the fallback.
  int ReadNumber(int fallback) {
    const char* before = p_;
    SkipBlanks(true);
    if (!AtDigit()) {
      p_ = before;
      SkipBlanks(false);
      return fallback;
    }
    int value = 0;
    for (; AtDigit(); ++p_) value = std::min(kLargestNumber, value * 10 + (*p_ - '0'));
    SkipBlanks(true);
    return value;
  }

  // year[/month[/day]][@eraYear]=["name"]
  bool ReadEntry(EraEntry& entry) {
    int parts[3] = {ReadNumber(0), 1, 1};
    for (int i = 1; i < 3 && At('/'); ++i) {
      ++p_;
      parts[i] = ReadNumber(1);
    }
    if (At('@')) {
      ++p_;
      entry.eraYear = ReadNumber(1);
    }
    if (!At('=')) return false;
    ++p_;
    SkipBlanks(false);
    if (At('"') && !ReadName(entry.name)) return false;
    entry.startYear = parts[0];
    entry.start = SDate(parts[0], parts[1], parts[2]);
    return true;
  }

  // A double-quoted name, double-byte characters included.
  bool ReadName(SString& name) {
    const char* first = ++p_;
    for (CharStep c; (c = NextChar(p_, end_)).length != 0; p_ += c.length) {
      if (c.code == '"') {
        name = SString(first, p_++);
        return true;
      }
    }
    return false;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

SEra LookupEra(SStringUnion eraTable, SDate date) {
  std::vector<EraEntry> entries;
  if (!EraTableReader(eraTable).ReadAll(entries)) return SEra();
  const EraEntry* chosen = nullptr;
  for (const EraEntry& e : entries) {
    if (e.start.DayNumber() <= date.DayNumber() && (!chosen || e.start.DayNumber() > chosen->start.DayNumber()))
      chosen = &e;
  }
  SEra era;
  if (!chosen || chosen->name.IsEmpty()) return era;
  era.name = chosen->name;
  era.year = static_cast<int32_t>(static_cast<int64_t>(date.GetYear()) - chosen->startYear + chosen->eraYear);
  era.found = true;
  return era;
}

}  // namespace slib
