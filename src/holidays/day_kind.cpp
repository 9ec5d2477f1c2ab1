#include "holidays/day_kind.h"

#include "slib/language.h"
#include "slib/platform.h"

namespace slib {
namespace {

constexpr const char* kKindWords[] = {"平日", "半休", "休日", "祝日", "記念"};

// The kind words in the active code page, converted once per code page: the
// view asks for every cell it paints.
const SString* KindWords() {
  static int codePage = 0;
  static SString words[5];
  if (codePage != platform::AnsiCodePage()) {
    codePage = platform::AnsiCodePage();
    for (int i = 0; i < 5; ++i) words[i] = FromUtf8(kKindWords[i]);
  }
  return words;
}

}  // namespace

SDayKind DayKindOf(const SString& kind) {
  if (kind.Length() == 1 && kind[0] >= '1' && kind[0] <= '5') return static_cast<SDayKind>(kind[0] - '0');
  const SString* words = KindWords();
  for (int i = 0; i < 5; ++i)
    if (kind == words[i]) return static_cast<SDayKind>(i + 1);
  return SDayKind::kNormal;
}

}  // namespace slib
