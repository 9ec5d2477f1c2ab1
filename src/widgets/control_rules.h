// The value rules of the control wrappers, kept apart from the windows so
// that they hold the same with or without a window: list selections wrap
// around the item count, spin positions are signed 16-bit numbers, and word
// lists fill drop-down lists.
#pragma once

#include "slib/array.h"
#include "slib/string.h"

namespace slib {

// A selection index reduced modulo the item count, never negative; a list of
// 0 or 1 items gives 0 (so 9 of seven items is 2 and -1 the last item).
int ReduceIndex(int index, int count);

// A spin position as the up-down control reports it: the low 16 bits read as
// a signed number.
int SpinPosition(long reported);

// A spin position kept within the bounds (either order).
int ClampSpinPosition(int position, int lower, int upper);

// The blank-separated words of a list text, each non-empty word one item.
SArray<SString> SplitWordList(SString text);

}  // namespace slib
