// Internals shared by the two implementations of the platform seam.
#pragma once

#include <string>

#include "slib/platform.h"

namespace slib::platform {

struct LocaleOverride {
  int codePage = 0;      // 0: none
  std::string language;  // two letters, or empty
};
LocaleOverride& CurrentOverride();

// Lead bytes of the double-byte code pages 932, 936, 949 and 950.
bool IsTableLeadByte(int codePage, unsigned char b);

// The answer of a box of this style whose default button is pressed.
int DefaultButton(unsigned style);

// The real message box of each build.
int SystemMessageBox(void* owner, const char* text, const char* caption, unsigned style);

}  // namespace slib::platform
