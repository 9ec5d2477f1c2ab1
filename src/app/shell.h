// The state of keys and cursor.
// Win32 only (shell_win32.cpp).
#pragma once

#include "slib/geometry.h"

namespace slib {

// Whether a key (virtual-key code) is down now.
bool IsKeyDown(int virtualKey);
// The cursor in screen pixels; (0, 0) when the system cannot say.
SPoint CursorPosition();

}  // namespace slib
