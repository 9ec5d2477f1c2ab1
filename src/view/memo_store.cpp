#include "view/memo_store.h"

#include <cstdio>

#include "slib/ascii.h"
#include "slib/path.h"

namespace slib {
namespace {

bool IsKeyByte(char c) { return IsPrintableAscii(c) && c != '=' && c != '#'; }

// The first three numbers of [p, end): digit runs, a '-' directly before a
// digit making the number negative; missing numbers are 0.
SDate DateOfKey(const char* first, const char* end) {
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

SString KeyOf(SDate date) {
  int y, m, d;
  date.Decompose(y, m, d);
  char key[32];
  std::snprintf(key, sizeof key, "%04d/%02d/%02d=", y, m, d);
  return SString(key);
}

}  // namespace

SString UMemoStore::FindMemo(SDate date) const { return memos_.FindValue(date); }

bool UMemoStore::SetMemo(SDate date, const SString& text) {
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
    if (SError e = memos_.Add(DateOfKey(key, p), text)) return e;
  }
  return SError();
}

SError UMemoStore::WriteLines(const SString& commentLine, SText& lines) const {
  lines.Clear();
  if (lines.Append(commentLine)) return SError::Of("memory");
  for (int i = 0; i < memos_.Count(); ++i)
    if (lines.Append(KeyOf(memos_.Key(i)) + memos_.Value(i))) return SError::Of("memory");
  return SError();
}

}  // namespace slib
