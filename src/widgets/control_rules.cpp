#include "widgets/control_rules.h"

#include <algorithm>
#include <cstdint>

namespace slib {

int ReduceIndex(int index, int count) { return count <= 1 ? 0 : WrapIndex(index, count); }

int SpinPosition(long reported) { return static_cast<int16_t>(static_cast<uint16_t>(reported & 0xFFFF)); }

int ClampSpinPosition(int position, int lower, int upper) {
  return std::clamp(position, std::min(lower, upper), std::max(lower, upper));
}

SArray<SString> SplitWordList(SString text) {
  SArray<SString> words;
  // Taking a word leaves the rest padded with blanks: stop when only blanks remain.
  auto hasWord = [&text] {
    for (char c : text.View())
      if (static_cast<unsigned char>(c) > ' ') return true;
    return false;
  };
  while (hasWord()) {
    SString word = text.TakeFirstWord();
    if (!word.IsEmpty()) words.Append(word);
  }
  return words;
}

}  // namespace slib
