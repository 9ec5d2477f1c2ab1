// SHolidayScript: the holiday script (holidays.txt) compiled into records, and
// the questions the calendar asks of it: the kind of a day, the festivals that
// fall on it and the kind of a weekday column.
//
// A script is a list of lines. A rule line is a conjunction of descriptors
// ("m1 d1", "w1 d8-14", "s359:+0900") with an optional kind text in
// parentheses and an optional festival text in double quotes; directive lines
// are #begin, #end, #weekday N (text) and #stop. Texts are bytes of the active
// code page, stored and compared as they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dates/date.h"
#include "slib/array.h"
#include "slib/error.h"
#include "slib/map.h"
#include "slib/string.h"

namespace slib {

class SHolidayScript {
 public:
  // The longest line (its break not counted) and the most descriptors of a rule.
  static constexpr int kMaxLineLength = 255;
  static constexpr int kMaxDescriptors = 16;
  // Every number of a script is cut to this.
  static constexpr int32_t kMaxValue = 9999999;

  // One test of a rule: the quantity `letter` of the date (moved by
  // dayOffset days) must lie in minimum..maximum, after `% modulus`.
  struct Descriptor {
    static constexpr uint8_t kNegated = 0x80;  // bit of `letter` set by '!'

    uint8_t letter = 0;      // y m d w j s l x p, lower case, with kNegated
    uint8_t calendar = 0;    // 0, or the calendar letter after '?': a g h j
    int32_t minimum = 0;
    int32_t maximum = 0;
    int16_t modulus = 0;     // 0: none
    int16_t timeOffset = 0;  // hours*100+minutes: positive for ":+", negative for ":-"
    int16_t dayOffset = 0;   // days: negative for '<', positive for '>'
  };

  // One compiled line. Tags: '*' rule, 'b' #begin, 'e' #end, 'w' #weekday,
  // 's' #stop.
  struct Record {
    char tag = 0;
    uint8_t descriptorCount = 0;
    uint32_t firstDescriptor = 0;  // index into the script's descriptor pool
    int32_t weekday = 0;           // the number of #weekday
    SString kind;                  // a rule's kind text, or the text of #weekday
    SString festival;              // a rule's festival text
    // Bit m set for each Gregorian month m (1..12) in which the rule can
    // match, as its plain month descriptors (m without offset, calendar,
    // modulus or '!') allow: a walk skips the rule in the other months.
    uint16_t months = kAllMonths;

    static constexpr uint16_t kAllMonths = 0x1FFE;
  };

  enum class Mode {
    kFlag,       // does any rule match?
    kKind,       // the kind of the first matching rule with a kind
    kFestivals,  // (kind, festival) of every matching rule with a festival
  };

  // What a walk found: the kind (kind mode) or the pairs (festival mode).
  struct Answer {
    SString kind;
    SMap<SString, SString> festivals;
  };

  // Reads the file's lines and compiles them. A file that cannot be read
  // empties the script, clears `messages` and returns the file's error.
  SError Load(const SString& path, SArray<SString>& messages);
  // Compiles the lines in order. At the first line that fails the script is
  // emptied, "Line N:" and the error text go into `messages` (cleared first)
  // and the error "script" is returned.
  SError Compile(const SArray<SString>& lines, SArray<SString>& messages);
  // Appends the record of one line, if it makes one. False with the error
  // text in `message` when the line is malformed; nothing is appended then.
  bool CompileLine(const SString& line, SString& message);
  void Clear();

  bool IsEmpty() const { return records_.empty(); }
  const std::vector<Record>& Records() const { return records_; }
  const Descriptor* Descriptors(const Record& record) const {
    return descriptors_.data() + record.firstDescriptor;
  }

  // The kind text of the first matching rule that has one; empty when none.
  SString GetDayKind(SDate date) const;
  // (kind, festival) of every matching rule that has a festival, in order.
  SMap<SString, SString> GetFestivals(SDate date) const;
  // The text of the first #weekday whose number is weekday mod 7.
  SString GetWeekdayKind(int weekday) const;

  // The walk behind the queries: the records [first, last) in order, up to
  // the first #stop. True when a rule matched (flag and kind mode) or when
  // any pair was collected (festival mode). `answer` may be null in flag mode.
  bool Evaluate(SDate date, Mode mode, Answer* answer, size_t first = 0, size_t last = SIZE_MAX) const;

  // By default the queries reuse what earlier dates computed (the sun's and
  // the moon's degrees at midnight, the lunisolar month starts, the answers
  // of blocks for x); plain evaluation computes every quantity afresh for
  // every test. Both give the same answers; plain is the reference.
  void SetPlainEvaluation(bool plain) { plain_ = plain; }

 private:
  // The records strictly between the last #begin and the #end after it.
  struct Block {
    size_t start = SIZE_MAX;
    size_t end = SIZE_MAX;
    bool IsComplete() const { return start != SIZE_MAX && end != SIZE_MAX; }
  };

  // The flag answer of a block for a date, kept for recent dates.
  struct BlockAnswer {
    bool known = false;
    SDate day;
    size_t start = 0;
    size_t end = 0;
    bool matches = false;
  };

  struct Day;

  bool Matches(const Record& rule, Day& day, const Block& block) const;
  bool BlockMatches(SDate date, const Block& block) const;
  bool Accepts(const Descriptor& d, Day& day, const Block& block) const;
  int32_t Value(const Descriptor& d, SDate date, const Block& block) const;
  bool Append(Record record, const Descriptor* descriptors, int count);

  void ForgetAnswers() { blockAnswers_.fill(BlockAnswer()); }

  std::vector<Record> records_;
  std::vector<Descriptor> descriptors_;
  bool plain_ = false;
  mutable std::array<BlockAnswer, 64> blockAnswers_;
};

}  // namespace slib
