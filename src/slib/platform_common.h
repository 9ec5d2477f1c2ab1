// Internals shared by the two implementations of the platform seam.
#pragma once

#include <memory>
#include <string>

#include "slib/platform.h"
#include "slib/platform_glyphs.h"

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

// Each build's own fonts (platform_glyphs_win32.cpp, platform_glyphs_posix.cpp),
// what OpenFont gives when no opener is set.
std::unique_ptr<Font> OpenSystemFont(const FontRequest& request);

// The real message box of each build.
int SystemMessageBox(void* owner, const char* text, const char* caption, unsigned style);

}  // namespace slib::platform
