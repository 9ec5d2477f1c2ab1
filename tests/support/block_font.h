// A glyph source of the test's own for drawing tests that must not depend on
// the installed fonts: every character is a solid square of full coverage,
// half the font size on each side, standing on the baseline. Each text that is
// measured is logged with the font it was measured in.
#pragma once

#include <string>
#include <vector>

#include "slib/platform_glyphs.h"

namespace ruvane::testing {

struct LoggedText {
  std::string text;
  slib::platform::FontRequest font;
};

class ScopedBlockFont {
 public:
  ScopedBlockFont();
  ~ScopedBlockFont();
  ScopedBlockFont(const ScopedBlockFont&) = delete;
  ScopedBlockFont& operator=(const ScopedBlockFont&) = delete;

  // The texts measured since the last Clear, in order.
  const std::vector<LoggedText>& Texts() const;
  void Clear();
  // Whether a text was drawn, and the font of its first drawing.
  bool Drew(const std::string& text) const;
  const slib::platform::FontRequest* FontOf(const std::string& text) const;
};

}  // namespace ruvane::testing
