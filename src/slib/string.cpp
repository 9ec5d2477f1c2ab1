/*
 * SString holds bytes in a std::string capped at kMaxLength. When a result would be too long or
 * memory runs out, most members leave the string empty instead of throwing. Character-aware
 * members step with NextChar, so a double-byte character counts as one. SStringUnion is a view
 * that does not own its text. BoundedLength measures C strings within the cap, and Wrap turns
 * signed positions into in-range ones.
 */
#include "slib/string.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "slib/ascii.h"
#include "slib/char_step.h"

namespace slib {
namespace {

constexpr size_t kMax = SString::kMaxLength;

// Length of a C string, or npos when it is absent or longer than the ceiling.
size_t BoundedLength(const char* text, size_t limit) {
  if (!text) return std::string_view::npos;
  // Scans at most limit + 1 bytes, so a string of exactly limit bytes is accepted, and a longer
  // one is rejected without reading past that point.
  const void* nul = std::memchr(text, 0, limit + 1);
  return nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : std::string_view::npos;
}

// A position taken modulo the length, negative positions from the end.
int Wrap(int pos, int length) {
  // length must not be 0, and callers check for an empty string first. For example, Wrap(-1, 5) is
  // 4 and Wrap(7, 5) is 2.
  int r = pos % length;
  return r < 0 ? r + length : r;
}

}  // namespace

// Null or over-long text gives the empty string, through operator=.
SString::SString(const char* text) { *this = text; }

SString::SString(const char* first, const char* last) {
  // Null, empty, reversed or over-long ranges leave the default empty value.
  if (first && last && first < last && last - first <= static_cast<std::ptrdiff_t>(kMax))
    Assign(std::string_view(first, static_cast<size_t>(last - first)));
}

SString::SString(const SStringUnion& slice) { Assign(slice.View()); }

SString::SString(std::string_view bytes) { Assign(bytes); }

SString& SString::operator=(const char* text) {
  size_t n = BoundedLength(text, kMax);
  if (n == std::string_view::npos) Clear();
  else Assign(std::string_view(text, n));
  return *this;
}

// Over-long input clears the string. On bad_alloc the buffer is swapped with an empty string so
// its memory is freed, and false reports the failure.
bool SString::Assign(std::string_view bytes) {
  if (bytes.size() > kMax) { Clear(); return false; }
  try {
    bytes_.assign(bytes.data(), bytes.size());
    return true;
  } catch (const std::bad_alloc&) {
    std::string().swap(bytes_);
    return false;
  }
}

bool SString::Reserve(size_t total) {
  // A total above the cap empties the string, so a failed Append leaves it empty.
  if (total > kMax) { std::string().swap(bytes_); return false; }
  try {
    bytes_.reserve(total);
    return true;
  } catch (const std::bad_alloc&) {
    std::string().swap(bytes_);
    return false;
  }
}

// Copies up to the first NUL, within count bytes (0 meaning the cap) and before end. It returns
// the byte after that NUL, or after the copied bytes when none is found, so NUL-separated fields
// can be read in turn. For example, "ab\0cd" with count 0 gives "ab" and returns text + 3.
const char* SString::AssignBuffer(const char* text, int count, const char* end) {
  if (count < 0 || !text) { Clear(); return nullptr; }
  size_t limit = count == 0 ? kMax : std::min(static_cast<size_t>(count), kMax);
  if (end) limit = end > text ? std::min(limit, static_cast<size_t>(end - text)) : 0;
  const void* nul = std::memchr(text, 0, limit);
  size_t n = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : limit;
  Assign(std::string_view(text, n));
  return text + n + (nul ? 1 : 0);
}

void SString::SetLength(int n) {
  // Zero, a negative length or one above the cap empties the string; growth pads with spaces.
  if (n < 0 || n > SString::kMaxLength || n == 0) {
    std::string().swap(bytes_);
    return;
  }
  size_t want = static_cast<size_t>(n);
  try {
    bytes_.resize(want, ' ');
    // Give memory back when a long string drops below half of its room.
    if (want > 32 && want + 1 < bytes_.capacity() / 2) bytes_.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    std::string().swap(bytes_);
  }
}

SString& SString::Append(std::string_view bytes) {
  if (!Reserve(bytes_.size() + bytes.size())) return *this;
  bytes_.append(bytes.data(), bytes.size());
  return *this;
}

SString& SString::Append(const SString& other) {
  // The bytes are copied first, because Reserve may reallocate the buffer a view of this string
  // would point into.
  if (&other == this) {
    std::string copy = bytes_;
    return Append(std::string_view(copy));
  }
  return Append(other.View());
}

SString& SString::Append(const char* text) {
  size_t n = BoundedLength(text, kMax);
  // A null or over-long C string empties this string, not just the part being appended.
  if (n == std::string_view::npos) { Clear(); return *this; }
  return Append(std::string_view(text, n));
}

SString& SString::AppendByte(char byte) { return Append(std::string_view(&byte, 1)); }

SString& SString::PrependByte(char byte) {
  if (Reserve(bytes_.size() + 1)) bytes_.insert(bytes_.begin(), byte);
  return *this;
}

SString operator+(const SString& a, const SString& b) { SString r(a); r.Append(b); return r; }

SString operator+(const SString& a, const char* b) {
  if (!b) return SString();
  SString r(a);
  r.Append(b);
  return r;
}

SString operator+(const char* a, const SString& b) {
  if (!a) return SString();
  SString r(a);
  // SString(a) is empty for a non-empty a only when a exceeds the cap, and the result is then
  // empty as well.
  if (r.IsEmpty() && *a) return SString();  // over-long
  r.Append(b);
  return r;
}

void SString::Insert(int pos, int n, char byte) {
  if (n == 0) return;
  if (n < 0 || n > SString::kMaxLength || !Reserve(bytes_.size() + static_cast<size_t>(n))) {
    Clear();
    return;
  }
  // An empty string inserts at 0, because Wrap needs a nonzero length. Otherwise pos wraps, so -1
  // inserts before the last byte.
  size_t at = bytes_.empty() ? 0 : static_cast<size_t>(Wrap(pos, Length()));
  bytes_.insert(at, static_cast<size_t>(n), byte);
}

void SString::Erase(int pos, int n) {
  if (n < 0) { Clear(); return; }
  if (n == 0 || bytes_.empty()) return;
  size_t at = static_cast<size_t>(Wrap(pos, Length()));
  // The count is clipped at the end: Erase(-2, 5) on "hello" removes only "lo".
  bytes_.erase(at, std::min(static_cast<size_t>(n), bytes_.size() - at));
  if (bytes_.empty()) Clear();
}

// Cuts the string at the first NUL, then drops every byte below 0x20.
void SString::RemoveControlBytes() {
  size_t nul = bytes_.find('\0');
  if (nul != std::string::npos) bytes_.resize(nul);
  bytes_.erase(std::remove_if(bytes_.begin(), bytes_.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
               bytes_.end());
}

// Cuts at the first NUL, drops leading blank or control bytes, then removes ASCII controls
// anywhere in the rest.
void SString::TrimFront() {
  size_t nul = bytes_.find('\0');
  if (nul != std::string::npos) bytes_.resize(nul);
  size_t first = 0;
  while (first < bytes_.size() && IsBlankOrControl(bytes_[first])) ++first;
  bytes_.erase(0, first);
  bytes_.erase(std::remove_if(bytes_.begin(), bytes_.end(),
                              [](char c) { return IsAsciiControl(c); }),
               bytes_.end());
}

// Leaves room for a trailing NUL and zero-fills the rest of [dst, dstEnd). The return is the bytes
// copied plus one. For "hello" in 8 bytes, it writes hello and three NULs and returns 6.
int SString::CopyTo(char* dst, char* dstEnd) const {
  if (!dst || !dstEnd || dstEnd <= dst) return 0;
  size_t room = static_cast<size_t>(dstEnd - dst) - 1;
  size_t n = std::min(room, bytes_.size());
  std::memcpy(dst, bytes_.data(), n);
  std::memset(dst + n, 0, static_cast<size_t>(dstEnd - dst) - n);
  return static_cast<int>(n) + 1;
}

bool SString::EqualsLiteral(const char* literal) const {
  if (!literal) return false;
  size_t n = 0;
  while (!IsAsciiControl(literal[n])) ++n;
  return View() == std::string_view(literal, n);
}

int SString::Compare(const SString& other) const {
  int r = bytes_.compare(other.bytes_);  // char_traits<char> compares as unsigned
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// A non-null encoding token counts bytes. With none, NextChar steps by the default rules, one
// character at a time, until it returns 0.
int SString::CharCount(SToken encoding) const {
  if (!encoding.IsNull()) return Length();
  int count = 0;
  for (const char* p = begin();;) {
    int step = NextChar(p, end()).length;
    if (step == 0) return count;
    p += step;
    ++count;
  }
}

int SString::CharOffset(int n) const {
  // The index wraps over the character count, so CharOffset(-1) is the byte offset of the last
  // character.
  int count = CharCount();
  if (count == 0) return 0;
  n = Wrap(n, count);
  const char* p = begin();
  while (n-- > 0) p += NextChar(p, end()).length;
  return static_cast<int>(p - begin());
}

void SString::SetCharLength(int n, SToken encoding) {
  if (n < 0) { Clear(); return; }
  if (!encoding.IsNull()) { SetLength(n); return; }
  // Growing pads with spaces by byte count, so a 3-character string set to 5 gains two spaces.
  // Shrinking cuts at the byte offset of character n, so no double-byte character is split.
  int count = CharCount();
  if (n >= count) {
    SetLength(Length() + (n - count));
    return;
  }
  SetLength(CharOffset(n));
}

SString& SString::AppendCharCode(unsigned code) {
  // Codes up to 0xFFFF are written high byte first as a pair, so 0x82A0 gives 0x82 0xA0; higher
  // codes append nothing.
  if (code < 0x100) return AppendByte(static_cast<char>(code));
  if (code <= 0xFFFF) {
    const char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return Append(std::string_view(pair, 2));
  }
  return *this;
}

SString SString::TakeFirstWord(SToken encoding) {
  const char* const text = begin();
  const char* const stop = end();
  const char* p = text;
  while (p < stop && IsBlankOrControl(*p)) ++p;
  if (p == stop) return SString();

  const char* wordStart = p;
  const char* wordEnd = p;
  // A quote closes the word only when an end, blank or control follows it and no unescaped
  // backslash comes before it. Backslashes stay in the word, and wordEnd moves only past non-blank
  // bytes, so trailing blanks inside the quotes are dropped.
  if (*p == '"') {
    wordStart = wordEnd = ++p;
    bool escaped = false;
    while (p < stop) {
      CharStep ch = NextChar(p, stop, encoding);
      // A character NextChar cannot step ends the scan, and the rest counts as consumed.
      if (ch.length == 0) { p = stop; break; }
      unsigned char c = static_cast<unsigned char>(*p);
      if (!escaped && c == '"' && (p + 1 >= stop || IsBlankOrControl(p[1]))) {
        ++p;  // the closing quote
        break;
      }
      escaped = !escaped && c == '\\';
      p += ch.length;
      if (!IsBlankOrControl(c)) wordEnd = p;
    }
  } else {
    while (p < stop && !IsBlankOrControl(*p)) ++p;
    wordEnd = p;
  }
  SString word(std::string_view(wordStart, static_cast<size_t>(wordEnd - wordStart)));

  while (p < stop && IsBlankOrControl(*p)) ++p;
  // The rest moves to the front and the tail is filled with spaces, so the length is unchanged.
  // For example, "ab cd" becomes "cd   " and the call returns "ab".
  if (p == stop) {
    Clear();
  } else {
    size_t rest = static_cast<size_t>(stop - p);
    std::memmove(bytes_.data(), p, rest);
    std::memset(bytes_.data() + rest, ' ', bytes_.size() - rest);
  }
  return word;
}

SStringUnion::SStringUnion(const char* text) {
  // The cap is two below SString's, and null or longer text leaves the view empty.
  size_t n = BoundedLength(text, SString::kMaxLength - 2);
  if (n != std::string_view::npos) view_ = std::string_view(text, n);
}

SStringUnion::SStringUnion(const char* first, const char* last) {
  if (first && last && first < last) view_ = std::string_view(first, static_cast<size_t>(last - first));
}

// An empty view matches any text, null included. Otherwise the text must start with the view's
// bytes, and the view must hold no NUL.
bool SStringUnion::Matches(const char* text) const {
  if (view_.empty()) return true;
  if (!text) return false;
  return std::strncmp(text, view_.data(), view_.size()) == 0 &&
         std::memchr(view_.data(), 0, view_.size()) == nullptr;
}

}  // namespace slib
