#include "slib/signature.h"

#include <cstring>

namespace slib {
namespace {

constexpr int kAny = 256;
constexpr int kInvalid = -1;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The byte a pair of pattern characters stands for, kAny or kInvalid.
int PairByte(char a, char b) {
  static const char kEscapes[] = "zabtnvfrcesd";
  static const unsigned char kEscaped[] = {0x00, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x18, 0x1B, 0x20, 0x7F};
  const auto ub = static_cast<unsigned char>(b);
  if (a == ':' && b == ':') return kAny;
  const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
  if (a == '+') return letter || (b >= '0' && b <= '9') ? ub : kInvalid;
  if (a == '/') {
    const char* at = letter ? std::strchr(kEscapes, b | 0x20) : nullptr;
    return at ? kEscaped[at - kEscapes] : kInvalid;
  }
  if (HexDigit(a) >= 0 && HexDigit(b) >= 0) return HexDigit(a) * 16 + HexDigit(b);
  return kInvalid;
}

}  // namespace

const char* MatchSignature(const char* first, const char* last, const char* pattern) {
  if (!first || !last || !pattern || last < first) return nullptr;
  const char* p = first;
  for (; pattern[0]; pattern += 2) {
    const int want = PairByte(pattern[0], pattern[1]);
    if (want == kInvalid || p == last) return nullptr;
    if (want != kAny && static_cast<unsigned char>(*p) != want) return nullptr;
    ++p;
  }
  return p;
}

}  // namespace slib
