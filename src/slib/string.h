// SString: the byte string of the system, in the active ANSI code page.
// At most kMaxLength bytes; an operation that would go beyond that, gets an
// absent C string or cannot allocate leaves the string empty instead of
// failing. Growing always fills the new bytes with spaces.
#pragma once

#include <string>
#include <string_view>

#include "slib/token.h"

namespace slib {

class SStringUnion;

class SString {
 public:
  static constexpr int kMaxLength = 65536;

  SString() = default;
  SString(const char* text);  // NOLINT: strings convert from literals freely
  SString(const char* first, const char* last);
  SString(const SStringUnion& slice);  // NOLINT
  explicit SString(std::string_view bytes);
  SString(const SString&) = default;
  SString(SString&&) noexcept = default;
  SString& operator=(const SString&) = default;
  SString& operator=(SString&&) noexcept = default;
  SString& operator=(const char* text);

  // Copies from a platform-filled buffer until its NUL, until count bytes
  // (0 means kMaxLength) or until end (null means kMaxLength bytes on),
  // whichever comes first. Returns the position after the copied bytes, one
  // further when the copy stopped at a NUL; a negative count empties the
  // string and returns null.
  const char* AssignBuffer(const char* text, int count, const char* end = nullptr);

  int Length() const { return static_cast<int>(bytes_.size()); }
  bool IsEmpty() const { return bytes_.empty(); }
  const char* c_str() const { return bytes_.c_str(); }
  const char* begin() const { return bytes_.data(); }
  const char* end() const { return bytes_.data() + bytes_.size(); }
  char* Data() { return bytes_.data(); }
  std::string_view View() const { return bytes_; }
  // The byte at i (0..Length()-1); the terminating NUL at Length().
  char operator[](int i) const { return bytes_[static_cast<size_t>(i)]; }

  // Grows with spaces or cuts; n outside 0..kMaxLength empties the string.
  void SetLength(int n);
  void Clear() { SetLength(0); }

  SString& Append(const SString& other);
  SString& Append(const char* text);
  SString& Append(std::string_view bytes);
  SString& AppendByte(char byte);
  SString& PrependByte(char byte);
  SString& operator+=(const SString& other) { return Append(other); }
  SString& operator+=(const char* text) { return Append(text); }

  // Inserts n copies of byte at pos (taken modulo the length).
  void Insert(int pos, int n, char byte);
  // Erases up to n bytes at pos (taken modulo the length).
  void Erase(int pos, int n);
  // Drops every byte below 0x20, and everything from the first NUL on.
  void RemoveControlBytes();
  // Drops leading blanks and control bytes, everything from the first NUL on,
  // and the control bytes of what remains.
  void TrimFront();
  // Copies at most dstEnd-dst-1 bytes and NUL-fills the rest; returns the
  // number of bytes copied plus one (0 for an unusable buffer).
  int CopyTo(char* dst, char* dstEnd) const;

  // True when the bytes equal the literal up to its first control byte, so
  // "Exit" equals "Exit\tja:...". A null literal is never equal.
  bool EqualsLiteral(const char* literal) const;
  // Unsigned byte-wise order, a proper prefix first: -1, 0 or 1.
  int Compare(const SString& other) const;

  // Characters under the double-byte walk of the encoding (bytes for any
  // non-zero encoding).
  int CharCount(SToken encoding = SToken()) const;
  // Byte offset of the n-th character; n is taken modulo the count.
  int CharOffset(int n) const;
  // Cuts at the n-th character or pads with one space per missing one.
  void SetCharLength(int n, SToken encoding = SToken());
  // Appends a code < 256 as one byte, <= 0xFFFF as two (high byte first).
  SString& AppendCharCode(unsigned code);
  // Removes and returns the first blank-separated (or double-quoted) word.
  SString TakeFirstWord(SToken encoding = SToken());

  friend bool operator==(const SString& a, const SString& b) { return a.bytes_ == b.bytes_; }
  friend bool operator!=(const SString& a, const SString& b) { return !(a == b); }
  friend bool operator<(const SString& a, const SString& b) { return a.Compare(b) < 0; }

 private:
  bool Assign(std::string_view bytes);
  bool Reserve(size_t total);

  std::string bytes_;
};

SString operator+(const SString& a, const SString& b);
SString operator+(const SString& a, const char* b);
SString operator+(const char* a, const SString& b);

// A read-only slice [start, end) of bytes it does not own.
class SStringUnion {
 public:
  SStringUnion() = default;
  SStringUnion(const SString& s) : view_(s.View()) {}  // NOLINT
  // A C string with no NUL in its first 65,535 bytes gives the empty slice.
  SStringUnion(const char* text);  // NOLINT
  SStringUnion(const char* first, const char* last);

  const char* begin() const { return view_.data(); }
  const char* end() const { return view_.data() + view_.size(); }
  int Length() const { return static_cast<int>(view_.size()); }
  bool IsEmpty() const { return view_.empty(); }
  std::string_view View() const { return view_; }

  bool operator==(const SString& s) const { return view_ == s.View(); }
  // True when text begins with the slice's bytes (an empty slice matches all).
  bool Matches(const char* text) const;

 private:
  std::string_view view_;
};

}  // namespace slib
