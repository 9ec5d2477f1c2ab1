// The replaceable part of the glyph source, shared by both builds.
#include "slib/platform.h"

namespace slib::platform {

// Each build's own fonts (platform_glyphs_win32.cpp, platform_glyphs_posix.cpp).
std::unique_ptr<Font> OpenSystemFont(const FontRequest& request);

namespace {
FontOpener fontOpener = nullptr;
}  // namespace

std::unique_ptr<Font> OpenFont(const FontRequest& request) {
  return fontOpener ? fontOpener(request) : OpenSystemFont(request);
}

void SetFontOpener(FontOpener opener) { fontOpener = opener; }

}  // namespace slib::platform
