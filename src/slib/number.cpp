/*
 * Writes integers as text and reads them back. FormatNumber turns its value into a sign and a
 * 64-bit magnitude and hands both to Format, which gets a NumberStyle from the flags through
 * StyleOf and ApplyFlag and then builds digits, width, grouping, base affix and sign in that
 * order. ReadNumberList scans printable ASCII keeping the current slot, base and sign, with
 * DigitValue and BaseOfLetter deciding each byte; ReadInteger walks characters of a given encoding
 * through NextChar.
 */
#include "slib/number.h"

#include <cstdlib>
#include <string>

#include "slib/ascii.h"
#include "slib/language.h"

namespace slib {
namespace {

// The enumerators' order is the index into NumberStyle::signs, so reordering them changes which
// sign character is written.
enum class Sign { kNegative, kZero, kPositive };

struct NumberStyle {
  int base = 10;
  const char* digits = "0123456789ABCDEF";
  char baseLetter = 'd';
  char fill = '0';
  const char* signs = "-  ";  // for negative, zero, positive
  bool grouping = false;
  enum class Affix { kNone, kSuffix, kPrefix } affix = Affix::kNone;
};

void ApplyFlag(NumberStyle& style, char flag) {
  auto setBase = [&](int base, const char* digits) {
    style.base = base;
    style.digits = digits;
    // The flag itself becomes the base letter, keeping its case: "x^" writes "0x" before the
    // digits and "H~" writes "H" after them.
    style.baseLetter = flag;
  };
  switch (flag) {
    case 'b': case 'B': setBase(2, "01"); break;
    case 'o': case 'O': setBase(8, "01234567"); break;
    case 'd': case 'D': setBase(10, "0123456789"); break;
    case 'x': case 'h': setBase(16, "0123456789abcdef"); break;
    case 'X': case 'H': setBase(16, "0123456789ABCDEF"); break;
    case '*': style.fill = '*'; break;
    case '_': style.fill = ' '; break;
    case ',': style.grouping = true; break;
    case '~': case '>': style.affix = NumberStyle::Affix::kSuffix; break;
    case '^': case '<': style.affix = NumberStyle::Affix::kPrefix; break;
    case '+': style.signs = "-++"; break;
    case '-': style.signs = "- +"; break;
    case '?': style.signs = "-  "; break;
    case '!': style.signs = "   "; break;
    default: break;
  }
}

// The flags are applied from the last to the first, so the one nearest the
// start of the string wins.
NumberStyle StyleOf(SStringUnion flags) {
  const char* run = flags.begin();
  while (run < flags.end() && IsPrintableAscii(*run)) ++run;
  NumberStyle style;
  // Walking back from the end of the run lets an earlier flag overwrite a later one: "hX" applies
  // X and then h, giving lower-case hex.
  for (const char* p = run; p > flags.begin();) ApplyFlag(style, *--p);
  return style;
}

SString Format(Sign sign, uint64_t magnitude, int width, SStringUnion flags) {
  // The width is widened to 64 bits before llabs, so INT_MIN gives 2147483648 rather than
  // overflowing, and then fails the length check.
  const int64_t length = std::llabs(static_cast<int64_t>(width));
  if (length > SString::kMaxLength) return SString();  // could never fit
  const NumberStyle style = StyleOf(flags);

  std::string text;
  // A do-while so that a zero magnitude still yields the single digit "0".
  do {
    text.insert(text.begin(), style.digits[magnitude % static_cast<uint64_t>(style.base)]);
    magnitude /= static_cast<uint64_t>(style.base);
  } while (magnitude != 0);
  if (length > 0) {
    const auto target = static_cast<size_t>(length);
    // Width counts only the bare digits, before commas, affix and sign: 2007 at width 2 keeps
    // "07", and 1234 at width 6 with ',' becomes "001234" and then "001,234".
    if (text.size() < target) text.insert(0, target - text.size(), style.fill);
    else text.erase(0, text.size() - target);
  }
  if (style.grouping)
    for (size_t n = text.size(); n > 3;) text.insert(n -= 3, 1, ',');
  if (style.affix == NumberStyle::Affix::kSuffix) text.push_back(style.baseLetter);
  if (style.affix == NumberStyle::Affix::kPrefix) text.insert(0, std::string{'0', style.baseLetter});
  const char signChar = style.signs[static_cast<int>(sign)];
  // A space sign is dropped unless the width is negative, which keeps a sign column: 5 at width -3
  // gives " 005".
  if (signChar != ' ' || width < 0) text.insert(text.begin(), signChar);
  return SString(std::string_view(text));
}

}  // namespace

SString FormatNumber(int32_t value, int width, SStringUnion flags) {
  const Sign sign = value < 0 ? Sign::kNegative : value == 0 ? Sign::kZero : Sign::kPositive;
  // Widening to 64 bits before llabs keeps the magnitude of INT_MIN, 2147483648, representable.
  const uint64_t magnitude = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(value)));
  return Format(sign, magnitude, width, flags);
}

SString FormatNumber(uint32_t value, int width, SStringUnion flags) {
  return Format(Sign::kPositive, value, width, flags);
}

SString FormatNumber(uint8_t value, int width, SStringUnion flags) {
  return Format(Sign::kPositive, value, width, flags);
}

int DigitValue(char c, int base) {
  int v = -1;
  if (IsAsciiDigit(c)) v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  // Letters are given 10 to 15 before the base check, so 'A' gives -1 in base 10 but 10 in base
  // 16.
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

// Each digit rewrites the current slot at once, so a number is stored even when the text ends
// inside it, and endNumber only moves to the next slot; once every slot is used, further numbers
// are still counted but not stored.
int ReadNumberList(SStringUnion text, int32_t* slots, int slotCount) {
  if (!slots || slotCount <= 0) return 0;
  int count = 0;
  int slot = 0;
  bool inNumber = false;
  uint32_t value = 0;
  uint32_t base = 10;
  bool negative = false;
  auto endNumber = [&] {
    if (inNumber && slot < slotCount) ++slot;
    inNumber = false;
  };
  for (const char* p = text.begin(); p < text.end() && IsPrintableAscii(*p); ++p) {
    const int digit = DigitValue(*p, static_cast<int>(base));
    // A '-' counts only when a digit of the current base follows it, and it does not end the
    // number, so "1-2" goes on as -12.
    if (*p == '-' && p + 1 < text.end() && DigitValue(p[1], static_cast<int>(base)) >= 0) {
      negative = true;
    } else if (inNumber && value == 0 && BaseOfLetter(*p) != 0) {
      base = static_cast<uint32_t>(BaseOfLetter(*p));
    } else if (digit < 0) {
      // Any other byte ends the number and resets base and sign for the next one.
      endNumber();
      base = 10;
      negative = false;
    } else {
      if (!inNumber) {
        ++count;
        inNumber = true;
        value = 0;
      }
      value = value * base + static_cast<uint32_t>(digit);  // wraps like the counter it is
      // A negative number is stored as the two's-complement negation of the unsigned value.
      if (slot < slotCount) slots[slot] = static_cast<int32_t>(negative ? 0u - value : value);
    }
  }
  endNumber();
  // Slots after the last number are zeroed, so none keeps what the caller had in it.
  for (int i = slot; i < slotCount; ++i) slots[i] = 0;
  return count;
}

int32_t ReadInteger(SStringUnion text, SToken encoding) {
  constexpr int32_t kLimit = 2147483647;
  int32_t value = 0;
  int sign = 0;  // not set yet
  for (const char* p = text.begin();;) {
    const CharStep step = NextChar(p, text.end(), encoding);
    // A '.' ends reading, so "12.9" gives 12 and ".5" gives 0.
    if (step.length == 0 || step.code == '.') break;
    p += step.length;
    if (step.code == '+' || step.code == '-') {
      // Only the first sign character before the first significant digit counts: "+-7" gives 7,
      // and a sign after digits, as in "5-", changes nothing.
      if (sign == 0) sign = step.code == '-' ? -1 : 1;
      continue;
    }
    // Zeros before the first nonzero digit are skipped without fixing the sign, so "0-5" reads as
    // -5.
    if (step.code < '0' || step.code > '9' || (step.code == '0' && value == 0)) continue;
    const int digit = static_cast<int>(step.code - '0');
    if (sign == 0) sign = 1;
    // The check comes before multiplying: if value*10+digit would pass kLimit, the value becomes
    // kLimit and reading stops, so "99999999999" gives 2147483647.
    if (value > (kLimit - digit) / 10) {
      value = kLimit;
      break;
    }
    value = value * 10 + digit;
  }
  return sign < 0 ? -value : value;
}

}  // namespace slib
