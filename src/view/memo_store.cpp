#include "view/memo_store.h"

#include <cstdio>

#include "slib/ascii.h"
#include "slib/path.h"

namespace slib {
namespace {

bool IsKeyByte(char c) { return IsPrintableAscii(c) && c != '=' && c != '#'; }

// The first three numbers of [first, end): digit runs, a '-' directly before
// a digit making the number negative; missing numbers are 0. Read from the
// start of the key to the end of the line, so that "2007/5=3 apples" is a
// memo of 2007/05/03, as hand-written files have always been read.
SDate DateOfLine(const char* first, const char* end) {
  int numbers[3] = {0, 0, 0};
  int found = 0;
  for (const char* p = first; found < 3 && p < end;) {
    if (!IsAsciiDigit(*p)) { ++p; continue; }
    const bool negative = p > first && p[-1] == '-';
    long long value = 0;
    for (; p < end && IsAsciiDigit(*p); ++p) value = value < 100000000 ? value * 10 + (*p - '0') : value;
    numbers[found++] = static_cast<int>(negative ? -value : value);
  }
  return SDate(numbers[0], numbers[1], numbers[2]);
}

// A memo is one line of the file: the bytes that would end the line there
// (CR, LF, form feed, NUL) become spaces, so that what is saved loads back.
SString OneLine(SString text) {
  char* bytes = text.Data();
  for (int i = 0; i < text.Length(); ++i)
    if (bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\f' || bytes[i] == '\0') bytes[i] = ' ';
  return text;
}

SString KeyOf(SDate date) {
  int y, m, d;
  date.Decompose(y, m, d);
  char key[32];
  std::snprintf(key, sizeof key, "%04d/%02d/%02d=", y, m, d);
  return SString(key);
}

}  // namespace

SString UMemoStore::FindMemo(SDate date) const { return memos_.FindValue(date); }

bool UMemoStore::SetMemo(SDate date, const SString& given) {
  const SString text = OneLine(given);
  if (text.IsEmpty()) {
    bool removed = false;
    for (int i = memos_.Count() - 1; i >= 0; --i) {
      if (memos_.Key(i) == date) {
        memos_.Remove(i);
        removed = true;
      }
    }
    return removed;
  }
  int at = memos_.FindIndex(date);
  if (at >= 0) memos_.SetValue(at, text);
  else memos_.Add(date, text);
  return true;
}

SError UMemoStore::Load(const SString& path) {
  memos_.Clear();
  if (!IsFile(path)) return SError();
  SText lines;
  if (SError e = lines.Load(path)) return e;
  return ReadLines(lines);
}

SError UMemoStore::Save(const SString& path, const SString& commentLine) const {
  SText lines;
  if (SError e = WriteLines(commentLine, lines)) return e;
  return lines.Save(path);
}

SError UMemoStore::ReadLines(const SText& lines) {
  memos_.Clear();
  for (const SString& line : lines) {
    const char* p = line.begin();
    const char* end = line.end();
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p == end || *p == ';') continue;
    const char* key = p;
    while (p < end && IsKeyByte(*p)) ++p;
    if (p == end || (*p != '=' && *p != '#')) return SError::Of("data_invalidformat");
    SString text(*p == '=' ? p + 1 : p, end);
    if (text.IsEmpty()) continue;
    if (SError e = memos_.Add(DateOfLine(key, end), text)) return e;
  }
  return SError();
}

SError UMemoStore::WriteLines(const SString& commentLine, SText& lines) const {
  lines.Clear();
  if (lines.Append(commentLine)) return SError::Of("memory");
  for (int i = 0; i < memos_.Count(); ++i) {
    // A line too long for a string comes back empty: an error, not a lost memo.
    const SString line = KeyOf(memos_.Key(i)) + memos_.Value(i);
    if (line.IsEmpty() || lines.Append(line)) return SError::Of("memory");
  }
  return SError();
}

}  // namespace slib
