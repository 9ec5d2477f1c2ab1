// The replaceable part of the glyph source, shared by both builds.
#include "slib/platform_common.h"

namespace slib::platform {


namespace {
FontOpener fontOpener = nullptr;
}  // namespace

std::unique_ptr<Font> OpenFont(const FontRequest& request) {
  return fontOpener ? fontOpener(request) : OpenSystemFont(request);
}

void SetFontOpener(FontOpener opener) { fontOpener = opener; }

}  // namespace slib::platform
