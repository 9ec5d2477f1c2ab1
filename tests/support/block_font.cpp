/*
 * While a ScopedBlockFont lives, the platform's font opener hands out BlockFont objects, which
 * measure every character as a square and log each measured text with its font request into one
 * file-wide list that Texts, Drew and FontOf read. Overlapping instances share that list, and
 * destroying any of them removes the opener.
 */
#include "support/block_font.h"

#include <algorithm>
#include <memory>

namespace ruvane::testing {
namespace {

std::vector<LoggedText> g_texts;

class BlockFont : public slib::platform::Font {
 public:
  // side_ is half the negated requested height, at least 1: a height of -24 gives 12, and any
  // positive height gives 1.
  explicit BlockFont(const slib::platform::FontRequest& request)
      : request_(request), side_(std::max(1, -request.height / 2)) {}
  bool TextExtent(std::string_view text, int& width, int& height) override {
    g_texts.push_back({std::string(text), request_});
    width = side_ * static_cast<int>(text.size());
    height = 2 * side_;
    return true;
  }
  int Descent() override { return side_ / 2; }
  long Glyph(unsigned, slib::platform::GlyphMetrics& metrics, uint8_t* buffer, size_t size) override {
    // Rows are padded to a multiple of 4 bytes: side 5 gives stride 8 and 40 bytes in all.
    const int stride = (side_ + 3) / 4 * 4;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(side_);
    metrics = slib::platform::GlyphMetrics{side_, side_, 0, side_, side_, 0};
    if (buffer) {
      // A null buffer asks only for the size; a buffer too small gets -1 and is left unwritten.
      if (size < bytes) return -1;
      std::fill(buffer, buffer + bytes, uint8_t{64});
    }
    return static_cast<long>(bytes);
  }

 private:
  slib::platform::FontRequest request_;
  int side_;
};

}  // namespace

ScopedBlockFont::ScopedBlockFont() {
  g_texts.clear();
  slib::platform::SetFontOpener([](const slib::platform::FontRequest& request) -> std::unique_ptr<slib::platform::Font> {
    return std::make_unique<BlockFont>(request);
  });
}

ScopedBlockFont::~ScopedBlockFont() { slib::platform::SetFontOpener(nullptr); }

const std::vector<LoggedText>& ScopedBlockFont::Texts() const { return g_texts; }
void ScopedBlockFont::Clear() { g_texts.clear(); }

bool ScopedBlockFont::Drew(const std::string& text) const { return FontOf(text) != nullptr; }

// The pointer points into the logged list, so a Clear or a later measurement can leave it
// dangling.
const slib::platform::FontRequest* ScopedBlockFont::FontOf(const std::string& text) const {
  for (const LoggedText& t : g_texts)
    if (t.text == text) return &t.font;
  return nullptr;
}

}  // namespace ruvane::testing
