// Opening files with their programs and the state of keys and cursor.
// Win32 only (shell_win32.cpp).
#pragma once

#include "slib/error.h"
#include "slib/geometry.h"
#include "slib/string.h"

namespace slib {

// Opens a file with the program the shell associates with a verb (empty:
// "Open"), owned by the active top-level window; the system's error on failure.
SError ShellOpen(const SString& path, const SString& verb);
// Whether a key (virtual-key code) is down now.
bool IsKeyDown(int virtualKey);
// The cursor in screen pixels; (0, 0) when the system cannot say.
SPoint CursorPosition();

}  // namespace slib
