/*
 * Win32 key and cursor queries: the high bit of GetAsyncKeyState means the key is down now, and a
 * failed GetCursorPos gives (0, 0).
 */
#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "app/shell.h"
#include "slib/platform.h"

namespace slib {


bool IsKeyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

SPoint CursorPosition() {
  POINT p;
  if (!GetCursorPos(&p)) return SPoint(0, 0);
  return SPoint(p.x, p.y);
}

}  // namespace slib
