/*
 * Matches a byte pattern against the start of a buffer. PairByte turns each two-character pair
 * into a byte value, into kAny (256, outside the byte range) or into kInvalid. MatchSignature then
 * walks the data and the pattern together, one byte per pair, and stops at the first mismatch, at
 * a bad pair or at the end of the data.
 */
#include "slib/signature.h"

#include <cstring>

#include "slib/ascii.h"
#include "slib/number.h"

namespace slib {
namespace {

constexpr int kAny = 256;
constexpr int kInvalid = -1;

// The byte a pair of pattern characters stands for, kAny or kInvalid.
int PairByte(char a, char b) {
  // A letter's position in kEscapes picks the byte at the same position in kEscaped; b | 0x20
  // lowers an upper-case letter before the search.
  static const char kEscapes[] = "zabtnvfrcesd";
  static const unsigned char kEscaped[] = {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x18, 0x1B, 0x20, 0x7F};
  const auto ub = static_cast<unsigned char>(b);
  if (a == ':' && b == ':') return kAny;
  const bool letter = IsAsciiLetter(ub);
  // The byte is the character itself, so "+B" stands for 0x42.
  if (a == '+') return letter || IsAsciiDigit(ub) ? ub : kInvalid;
  if (a == '/') {
    const char* at = letter ? std::strchr(kEscapes, b | 0x20) : nullptr;
    return at ? kEscaped[at - kEscapes] : kInvalid;
  }
  const int high = DigitValue(a, 16);
  const int low = DigitValue(b, 16);
  if (high >= 0 && low >= 0) return high * 16 + low;
  return kInvalid;
}

}  // namespace

const char* MatchSignature(const char* first, const char* last, const char* pattern) {
  if (!first || !last || !pattern || last < first) return nullptr;
  const char* p = first;
  // Data past the end of the pattern is never read. For "+B+M" over a buffer starting "BM", the
  // result is first + 2.
  for (; pattern[0]; pattern += 2) {
    const int want = PairByte(pattern[0], pattern[1]);
    if (want == kInvalid || p == last) return nullptr;
    if (want != kAny && static_cast<unsigned char>(*p) != want) return nullptr;
    ++p;
  }
  return p;
}

}  // namespace slib
