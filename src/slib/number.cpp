#include "slib/number.h"

#include <string>

namespace slib {
namespace {

enum class Sign { kNegative, kZero, kPositive };
enum class Affix { kNone, kSuffix, kPrefix };

struct FieldFlags {
  unsigned base = 10;
  bool upper = true;
  char fill = '0';
  char signs[3] = {'-', ' ', ' '};  // by Sign
  bool group = false;
  Affix affix = Affix::kNone;
  char baseLetter = 'd';
};

void SetSigns(FieldFlags& f, char negative, char zero, char positive) {
  f.signs[0] = negative;
  f.signs[1] = zero;
  f.signs[2] = positive;
}

FieldFlags ParseFlags(const SString& text) {
  int n = 0;
  while (n < text.Length() && text[n] >= 0x20 && text[n] <= 0x7E) ++n;
  FieldFlags f;
  // Read backwards so that the flag nearer the start is applied last.
  for (int i = n - 1; i >= 0; --i) {
    char c = text[i];
    switch (c) {
      case 'b': case 'B': f.base = 2; f.baseLetter = c; break;
      case 'o': case 'O': f.base = 8; f.baseLetter = c; break;
      case 'd': case 'D': f.base = 10; f.baseLetter = c; break;
      case 'x': case 'h': f.base = 16; f.upper = false; f.baseLetter = c; break;
      case 'X': case 'H': f.base = 16; f.upper = true; f.baseLetter = c; break;
      case '*': f.fill = '*'; break;
      case '_': f.fill = ' '; break;
      case ',': f.group = true; break;
      case '~': case '>': f.affix = Affix::kSuffix; break;
      case '^': case '<': f.affix = Affix::kPrefix; break;
      case '+': SetSigns(f, '-', '+', '+'); break;
      case '-': SetSigns(f, '-', ' ', '+'); break;
      case '?': SetSigns(f, '-', ' ', ' '); break;
      case '!': SetSigns(f, ' ', ' ', ' '); break;
      default: break;
    }
  }
  return f;
}

SString Format(Sign sign, uint64_t magnitude, int width, const SString& flagText) {
  const FieldFlags f = ParseFlags(flagText);
  const char* digitSet = f.upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), digitSet[magnitude % f.base]);
    magnitude /= f.base;
  } while (magnitude != 0);
  if (width != 0) {
    const size_t target = width < 0 ? 0u - static_cast<unsigned>(width) : static_cast<unsigned>(width);
    if (text.size() < target) text.insert(0, target - text.size(), f.fill);
    else text.erase(0, text.size() - target);
  }
  if (f.group) {
    for (size_t n = text.size(); n > 3;) {
      n -= 3;
      text.insert(n, 1, ',');
    }
  }
  if (f.affix == Affix::kSuffix) text.push_back(f.baseLetter);
  if (f.affix == Affix::kPrefix) text.insert(0, {'0', f.baseLetter});
  const char signChar = f.signs[static_cast<int>(sign)];
  if (signChar != ' ' || width < 0) text.insert(text.begin(), signChar);
  return SString(std::string_view(text));
}

}  // namespace

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  return v >= 0 && v < base ? v : -1;
}

int BaseOfLetter(char c) {
  switch (c) {
    case 'B': case 'b': return 2;
    case 'O': case 'o': return 8;
    case 'D': case 'd': return 10;
    case 'X': case 'x': case 'H': case 'h': return 16;
    default: return 0;
  }
}

SString FormatNumber(int32_t value, int width, const SString& flags) {
  const int64_t wide = value;
  const Sign sign = value < 0 ? Sign::kNegative : (value == 0 ? Sign::kZero : Sign::kPositive);
  return Format(sign, static_cast<uint64_t>(wide < 0 ? -wide : wide), width, flags);
}

SString FormatNumber(uint32_t value, int width, const SString& flags) {
  return Format(Sign::kPositive, value, width, flags);
}

SString FormatNumber(uint8_t value, int width, const SString& flags) {
  return Format(Sign::kPositive, value, width, flags);
}

int ReadNumberList(SStringUnion text, int32_t* slots, int count) {
  if (!slots || count <= 0) return 0;
  int found = 0;
  int slot = 0;
  bool inNumber = false;
  uint32_t value = 0;  // wraps on overflow, as the text asks
  int base = 10;
  int32_t sign = 1;
  auto store = [&] {
    if (slot < count) slots[slot] = static_cast<int32_t>(value * static_cast<uint32_t>(sign));
  };
  const char* p = text.begin();
  const char* end = text.end();
  for (; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c > 0x7E) break;
    // After a leading zero a base letter switches the base, even where it
    // could be a hexadecimal digit (0x0B reads as 0).
    if (inNumber && value == 0 && BaseOfLetter(*p) != 0) {
      base = BaseOfLetter(*p);
      continue;
    }
    const int digit = DigitValue(*p, base);
    if (digit < 0) {
      if (c == '-' && p + 1 < end && DigitValue(p[1], base) >= 0) {
        sign = -1;
        if (inNumber) store();
        continue;
      }
      if (inNumber) ++slot;
      inNumber = false;
      base = 10;
      sign = 1;
      continue;
    }
    if (!inNumber) {
      inNumber = true;
      ++found;
      value = static_cast<uint32_t>(digit);
    } else {
      value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    store();
  }
  if (inNumber) ++slot;
  for (; slot < count; ++slot) slots[slot] = 0;
  return found;
}

}  // namespace slib
