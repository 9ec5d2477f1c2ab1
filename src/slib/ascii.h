// The ASCII classes of single bytes, each named for what it means, and ASCII
// case folding. The classes take a byte (a char, whatever its sign, turns
// into a number above 0x7F when it is not ASCII) or a character code: bytes
// from 0x80 up, the double-byte characters' and the ANSI letters', belong to
// none of them and are never folded, so double-byte text is walked safely.
#pragma once

namespace slib {

// 0x00..0x1F and DEL (0x7F).
constexpr bool IsAsciiControl(unsigned c) { return c < 0x20 || c == 0x7F; }
// A control byte or the space: what separates words and what trimming drops.
constexpr bool IsBlankOrControl(unsigned c) { return c <= 0x20 || c == 0x7F; }
// The blanks between the tokens of a script or a command line.
constexpr bool IsSpaceOrTab(unsigned c) { return c == ' ' || c == '\t'; }
// 0x20..0x7E.
constexpr bool IsPrintableAscii(unsigned c) { return c >= 0x20 && c <= 0x7E; }
constexpr bool IsAsciiDigit(unsigned c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiUpper(unsigned c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(unsigned c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiLetter(unsigned c) { return IsAsciiUpper(c) || IsAsciiLower(c); }

// a..z to A..Z and back; every other byte as it is.
constexpr char AsciiUpper(char c) {
  return IsAsciiLower(static_cast<unsigned char>(c)) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char AsciiLower(char c) {
  return IsAsciiUpper(static_cast<unsigned char>(c)) ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace slib
