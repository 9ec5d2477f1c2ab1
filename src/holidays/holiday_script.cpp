// The compiler of the holiday script: one line at a time into records.
#include "holidays/holiday_script.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "slib/ascii.h"
#include "slib/language.h"
#include "slib/text.h"

namespace slib {
namespace {

constexpr SErrorTable::Row kScriptErrorRows[] = {
    {"unexpecedscript", "予期せぬスクリプトエラーです。"},
    {"scriptsyntax", "スクリプトの構文エラーです。"},
    {"festivalnotfound", "記念日にマッチしませんでした。"},
    {"script", "スクリプトエラーです。"},
};
const SErrorTable kScriptErrors(kScriptErrorRows, static_cast<int>(std::size(kScriptErrorRows)));

// The outcome of reading a line or a part of it. kBlankLine is the state of a
// line that has shown no descriptor yet; it never reaches the user.
enum class Status {
  kOk,
  kBlankLine,
  kTooLong,
  kTooManyDescriptors,
  kSyntax,
  kUnknownToken,
  kMemory,
  kInvalidValue,
  kDoubleDefinition,
  kParenthesis,
};

const char* StatusText(Status s) {
  switch (s) {
    case Status::kOk: break;
    case Status::kBlankLine: return "Blank line.";
    case Status::kTooLong: return "This line of script is too long.";
    case Status::kTooManyDescriptors: return "Too many descripters.";
    case Status::kSyntax: return "Syntax error.";
    case Status::kUnknownToken: return "Unknown token.";
    case Status::kMemory: return "Memory allocation error.";
    case Status::kInvalidValue: return "Invalid value is determined.";
    case Status::kDoubleDefinition: return "Double definition of token.";
    case Status::kParenthesis: return "Parenthesis error.";
  }
  return "";
}

// Whether the letter c is one of the letters of `set`.
bool IsOneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// A cursor over the bytes of one line.
class LineReader {
 public:
  explicit LineReader(const SString& line) : p_(line.begin()), end_(line.end()) {}

  bool AtEnd() const { return p_ >= end_; }
  // The current byte; NUL at the end.
  char Peek() const { return AtEnd() ? '\0' : *p_; }
  void Next() { ++p_; }
  // Takes the current byte when it is c.
  bool Take(char c) {
    if (AtEnd() || *p_ != c) return false;
    ++p_;
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && IsSpaceOrTab(*p_)) ++p_;
  }
  // The run of letters at the cursor.
  std::string_view TakeLetters() {
    const char* start = p_;
    while (!AtEnd() && IsAsciiLetter(*p_)) ++p_;
    return std::string_view(start, static_cast<size_t>(p_ - start));
  }
  // A run of digits with the blanks around it, cut to kMaxValue; false
  // (after the blanks) when no digit stands there.
  bool TakeNumber(int32_t& value) {
    SkipBlanks();
    if (!IsAsciiDigit(Peek())) return false;
    value = 0;
    for (; !AtEnd() && IsAsciiDigit(*p_); ++p_)
      value = std::min(value * 10 + (*p_ - '0'), SHolidayScript::kMaxValue);
    SkipBlanks();
    return true;
  }
  // A text up to the closing byte, which is taken too. Any byte from 0x20 on
  // except 0x7F may stand in it; a double-byte character is stepped over
  // whole, so that its trail byte never closes the text. False when the line
  // or a control byte comes first.
  bool TakeText(char closing, SString& text) {
    const char* start = p_;
    while (!AtEnd()) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == static_cast<unsigned char>(closing)) {
        text = SString(std::string_view(start, static_cast<size_t>(p_ - start)));
        ++p_;
        return true;
      }
      if (IsAsciiControl(c)) return false;
      p_ += c >= 0x80 ? std::max(NextChar(p_, end_).length, 1) : 1;
    }
    return false;
  }

 private:
  const char* p_;
  const char* end_;
};

// The keywords of the directives and the tags of their records.
struct Directive {
  const char* keyword;
  char tag;
};
constexpr Directive kDirectives[] = {{"begin", 'b'}, {"end", 'e'}, {"weekday", 'w'}, {"stop", 's'}};

const Directive* FindDirective(std::string_view word) {
  for (const Directive& d : kDirectives) {
    std::string_view keyword(d.keyword);
    if (word.size() == keyword.size() &&
        std::equal(word.begin(), word.end(), keyword.begin(), [](char a, char b) { return AsciiLower(a) == b; }))
      return &d;
  }
  return nullptr;
}

// After '#': the keyword and, for #weekday, "N (text)". The rest of the line
// is not looked at.
Status ReadDirective(LineReader& reader, SHolidayScript::Record& record) {
  const Directive* directive = FindDirective(reader.TakeLetters());
  if (!directive) return Status::kUnknownToken;
  record.tag = directive->tag;
  if (record.tag != 'w') return Status::kOk;
  if (!reader.TakeNumber(record.weekday) || !reader.Take('(') || !reader.TakeText(')', record.kind))
    return Status::kSyntax;
  return Status::kOk;
}

// "N", "N-M", "N-" or "-M", with blanks anywhere around the '-'.
Status ReadRange(LineReader& reader, SHolidayScript::Descriptor& d) {
  int32_t low = 0;
  int32_t high = 0;
  if (reader.TakeNumber(low)) {
    d.minimum = d.maximum = low;
    if (!reader.Take('-')) return Status::kOk;
    if (!reader.TakeNumber(high)) {
      d.maximum = SHolidayScript::kMaxValue;
      return Status::kOk;
    }
  } else if (!reader.Take('-') || !reader.TakeNumber(high)) {
    return Status::kSyntax;
  }
  d.minimum = low;
  d.maximum = high;
  return high < low ? Status::kInvalidValue : Status::kOk;
}

// Modifiers, each at most once: %N, :+HHMM, :-HHMM, <N, >N.
Status ReadModifiers(LineReader& reader, SHolidayScript::Descriptor& d) {
  enum Slot { kModulus, kEast, kWest, kBefore, kAfter };
  unsigned used = 0;
  for (;;) {
    reader.SkipBlanks();
    int slot = 0;
    switch (reader.Peek()) {
      case '%': slot = kModulus; break;
      case ':': slot = kEast; break;
      case '<': slot = kBefore; break;
      case '>': slot = kAfter; break;
      default: return Status::kOk;
    }
    reader.Next();
    if (slot == kEast) {
      // The sign follows the colon directly.
      if (reader.Take('-')) slot = kWest;
      else if (!reader.Take('+')) return Status::kSyntax;
    }
    if (used & (1u << slot)) return Status::kDoubleDefinition;
    used |= 1u << slot;
    int32_t v = 0;
    if (!reader.TakeNumber(v)) return Status::kSyntax;
    switch (slot) {
      case kModulus:
        if (v < 1 || v > 9999) return Status::kInvalidValue;
        d.modulus = static_cast<int16_t>(v);
        break;
      case kEast:
      case kWest:
        if (v > 2400 || v % 100 >= 60) return Status::kInvalidValue;
        d.timeOffset = static_cast<int16_t>(slot == kEast ? v : -v);
        break;
      default:
        if (v > 366) return Status::kInvalidValue;
        d.dayOffset = static_cast<int16_t>(slot == kAfter ? v : -v);
        break;
    }
  }
}

// [!] letter [?calendar] range modifiers. An unknown calendar letter is
// reported only when nothing later in the descriptor is wrong.
Status ReadDescriptor(LineReader& reader, SHolidayScript::Descriptor& d) {
  const bool negated = reader.Take('!');
  reader.SkipBlanks();
  const char letter = AsciiLower(reader.Peek());
  if (!IsAsciiLetter(letter)) return Status::kSyntax;
  reader.Next();
  if (!IsOneOf(letter, "ymdwjslxp")) return Status::kUnknownToken;
  d.letter = static_cast<uint8_t>(static_cast<uint8_t>(letter) | (negated ? SHolidayScript::Descriptor::kNegated : 0));
  reader.SkipBlanks();
  Status calendar = Status::kOk;
  if (reader.Take('?')) {
    reader.SkipBlanks();
    const char c = AsciiLower(reader.Peek());
    if (!IsAsciiLetter(c)) return Status::kSyntax;
    reader.Next();
    if (IsOneOf(c, "aghj")) d.calendar = static_cast<uint8_t>(c);
    else calendar = Status::kUnknownToken;
  }
  if (Status s = ReadRange(reader, d); s != Status::kOk) return s;
  if (Status s = ReadModifiers(reader, d); s != Status::kOk) return s;
  return calendar;
}

// The items of a rule line up to its end or a comment. kBlankLine when the
// line holds no descriptor (and no error).
Status ReadRule(LineReader& reader, SHolidayScript::Record& record,
                std::array<SHolidayScript::Descriptor, SHolidayScript::kMaxDescriptors>& descriptors) {
  Status status = Status::kBlankLine;
  bool hasKind = false;
  bool hasFestival = false;
  while (!reader.AtEnd() && reader.Peek() != ';') {
    const char c = reader.Peek();
    if (IsSpaceOrTab(c)) {
      reader.Next();
    } else if (c == '!' || IsAsciiLetter(c)) {
      if (record.descriptorCount == SHolidayScript::kMaxDescriptors) return Status::kTooManyDescriptors;
      status = ReadDescriptor(reader, descriptors[record.descriptorCount++]);
      if (status != Status::kOk) return status;
    } else if (c == '(' || c == '"') {
      bool& seen = c == '(' ? hasKind : hasFestival;
      if (seen) return Status::kDoubleDefinition;
      seen = true;
      reader.Next();
      if (!reader.TakeText(c == '(' ? ')' : '"', c == '(' ? record.kind : record.festival))
        return Status::kParenthesis;
    } else {
      return Status::kSyntax;
    }
  }
  return status;
}

}  // namespace

SError SHolidayScript::Load(const SString& path, SArray<SString>& messages) {
  messages.Clear();
  SText lines;
  if (SError e = lines.Load(path)) {
    Clear();
    return e;
  }
  return Compile(lines, messages);
}

SError SHolidayScript::Compile(const SArray<SString>& lines, SArray<SString>& messages) {
  messages.Clear();
  Clear();
  SString message;
  for (int i = 0; i < lines.Count(); ++i) {
    if (CompileLine(lines[i], message)) continue;
    messages.Append(SString("Line ") + SString(std::to_string(i + 1)) + ":" + message);
    Clear();
    return SError::Of("script");
  }
  return SError();
}

bool SHolidayScript::CompileLine(const SString& line, SString& message) {
  Record record;
  std::array<Descriptor, kMaxDescriptors> descriptors{};
  Status status = Status::kTooLong;
  if (line.Length() <= kMaxLineLength) {
    LineReader reader(line);
    reader.SkipBlanks();
    if (reader.Take('#')) {
      status = ReadDirective(reader, record);
    } else {
      record.tag = '*';
      status = ReadRule(reader, record, descriptors);
    }
  }
  const int count = record.descriptorCount;
  if (status == Status::kOk && !Append(std::move(record), descriptors.data(), count)) status = Status::kMemory;
  if (status == Status::kOk || status == Status::kBlankLine) return true;
  message = StatusText(status);
  return false;
}

void SHolidayScript::Clear() {
  records_.clear();
  descriptors_.clear();
  ForgetAnswers();
}

bool SHolidayScript::Append(Record record, const Descriptor* descriptors, int count) {
  for (int i = 0; i < count; ++i) {
    const Descriptor& d = descriptors[i];
    if (d.letter != 'm' || (d.calendar != 0 && d.calendar != 'g') || d.dayOffset != 0 || d.modulus != 0) continue;
    uint16_t allowed = 0;
    for (int month = 1; month <= 12; ++month)
      if (d.minimum <= month && month <= d.maximum) allowed |= static_cast<uint16_t>(1u << month);
    record.months &= allowed;
  }
  const size_t pooled = descriptors_.size();
  try {
    record.firstDescriptor = static_cast<uint32_t>(pooled);
    descriptors_.insert(descriptors_.end(), descriptors, descriptors + count);
    records_.push_back(std::move(record));
    ForgetAnswers();
    return true;
  } catch (const std::bad_alloc&) {
    descriptors_.resize(pooled);
    return false;
  }
}

}  // namespace slib
