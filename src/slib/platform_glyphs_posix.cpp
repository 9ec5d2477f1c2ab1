// Fonts and glyphs on Linux: fontconfig chooses the font file, FreeType
// renders it, and the answers take the shape of the Win32 ones (em height
// from the negative height, 65 grey levels, the OS/2 ascent and descent).
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "slib/platform_common.h"

namespace slib::platform {

namespace {

constexpr int kDefaultEmHeight = 12;  // CreateFontA's "default size" for height 0

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return library;
}

bool FontconfigReady() {
  static const bool ready = [] {
    if (FcInit() != FcTrue) return false;
    std::atexit(FcFini);  // gives back what fontconfig keeps for the process
    return true;
  }();
  return ready;
}

// fontconfig's language for a Win32 character set.
const char* LanguageOfCharSet(int charSet) {
  switch (charSet) {
    case 128: return "ja";
    case 129: return "ko";
    case 134: return "zh-cn";
    case 136: return "zh-tw";
    default: return nullptr;
  }
}

const char* LanguageOfCodePage(int codePage) {
  switch (codePage) {
    case 932: return "ja";
    case 949: return "ko";
    case 936: return "zh-cn";
    case 950: return "zh-tw";
    default: return nullptr;
  }
}

struct Match {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  bool embolden = false;  // fontconfig asks for a synthesised bold
  bool sheared = false;   // or a slanting matrix for a synthesised italic
};

// The best font file for a pattern; the pattern is destroyed.
bool MatchPattern(FcPattern* pattern, Match& match) {
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return false;
  FcChar8* file = nullptr;
  const bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    match.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &match.weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &match.slant);
    FcBool embolden = FcFalse;
    match.embolden = FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
    FcMatrix* matrix = nullptr;
    match.sheared = FcPatternGetMatrix(found, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix->xy != 0;
  }
  FcPatternDestroy(found);
  return ok;
}

FcPattern* RequestPattern(const std::string& familyUtf8, const char* language, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyUtf8.c_str()));
  if (language) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  return pattern;
}

// Faces stay open for the life of the process: one per font file, each
// font made for a text gets its own size object on it.
FT_Face OpenFace(const Match& match) {
  static std::map<std::pair<std::string, int>, FT_Face> faces;
  auto key = std::make_pair(match.file, match.index);
  if (auto it = faces.find(key); it != faces.end()) return it->second;
  FT_Face face = nullptr;
  if (!Library() || FT_New_Face(Library(), match.file.c_str(), match.index, &face) != 0) face = nullptr;
  faces.emplace(key, face);
  return face;
}

// A face that has a character the requested font lacks, preferring one made
// for the language (a Han character takes the forms of Japanese, Korean,
// Simplified or Traditional Chinese); null when none.
FT_Face FallbackFace(char32_t character, const char* language) {
  static std::map<std::pair<char32_t, std::string>, FT_Face> fallbacks;
  const auto key = std::make_pair(character, std::string(language ? language : ""));
  if (auto it = fallbacks.find(key); it != fallbacks.end()) return it->second;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* set = FcCharSetCreate();
  FcCharSetAddChar(set, character);
  FcPatternAddCharSet(pattern, FC_CHARSET, set);
  FcCharSetDestroy(set);
  if (language) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
  Match match;
  FT_Face face = MatchPattern(pattern, match) ? OpenFace(match) : nullptr;
  if (face && FT_Get_Char_Index(face, character) == 0) face = nullptr;
  fallbacks.emplace(key, face);
  return face;
}

// The Unicode character of a code of the active code page; 0 when none.
char32_t ToUnicode(unsigned code) {
  if (code < 0x80) return code;
  std::string bytes;
  if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
  bytes.push_back(static_cast<char>(code & 0xFF));
  const std::u16string units = AnsiToUtf16(bytes);
  if (units.size() == 1) return units[0];
  if (units.size() == 2 && units[0] >= 0xD800 && units[0] < 0xDC00)
    return 0x10000 + ((units[0] - 0xD800) << 10) + (units[1] - 0xDC00);
  return 0;
}

int Round26_6(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

// FreeType, fontconfig and the caches below serve one caller at a time.
std::mutex& GlyphSourceLock() {
  static std::mutex lock;
  return lock;
}

// A glyph as the font renders it: the pen step when its outline loads, the
// metrics and the grey levels (rows padded to 4 bytes) when it renders.
struct RenderedGlyph {
  bool loaded = false;
  bool rendered = false;
  GlyphMetrics metrics;
  std::vector<uint8_t> levels;
};

// One font request resolved: its face at its size with its synthesised
// style. Texts drawn in the same font share it, so the face is matched and
// sized once; each face it draws from (fallbacks too) gets a size object.
class SizedFont {
 public:
  SizedFont(FT_Face face, int emHeight, bool emboldened, bool slanted, const char* language)
      : id_(NextId()), face_(face), emHeight_(emHeight), emboldened_(emboldened), slanted_(slanted),
        language_(language) {}
  ~SizedFont() {
    for (auto& entry : sizes_) FT_Done_Size(entry.second);
  }
  SizedFont(const SizedFont&) = delete;
  SizedFont& operator=(const SizedFont&) = delete;

  // Sizes the face and takes its ascent and descent; false when it cannot.
  bool Ready() {
    if (!Activate(face_)) return false;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const FT_Size_Metrics& size = face_->size->metrics;
    const bool windowsMetrics = os2 && os2->usWinAscent + os2->usWinDescent > 0;
    ascent_ = windowsMetrics ? Round26_6(FT_MulFix(os2->usWinAscent, size.y_scale)) : Round26_6(size.ascender);
    descent_ = windowsMetrics ? Round26_6(FT_MulFix(os2->usWinDescent, size.y_scale)) : Round26_6(-size.descender);
    return true;
  }

  uint32_t Id() const { return id_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }

  RenderedGlyph Render(unsigned code) {
    RenderedGlyph glyph;
    FT_GlyphSlot slot = Load(code);
    if (!slot) return glyph;
    glyph.loaded = true;
    glyph.metrics.cellIncX = Advance(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.rows > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    const size_t stride = (bitmap.width + 3) & ~3u;
    try {
      glyph.levels.assign(stride * bitmap.rows, 0);
    } catch (const std::bad_alloc&) {
      return glyph;  // drawn as a blank
    }
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
      uint8_t* out = glyph.levels.data() + y * stride;
      for (size_t x = 0; x < bitmap.width; ++x) out[x] = static_cast<uint8_t>((row[x] * 64 + 127) / 255);
    }
    glyph.rendered = true;
    glyph.metrics.blackBoxX = static_cast<int>(bitmap.width);
    glyph.metrics.blackBoxY = static_cast<int>(bitmap.rows);
    glyph.metrics.originX = slot->bitmap_left;
    glyph.metrics.originY = slot->bitmap_top;
    return glyph;
  }

 private:
  static uint32_t NextId() {
    static uint32_t last = 0;
    return ++last;
  }

  // Makes this font's size current on a face, creating it on first use.
  bool Activate(FT_Face face) {
    if (auto it = sizes_.find(face); it != sizes_.end()) return FT_Activate_Size(it->second) == 0;
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0) return false;
    if (FT_Activate_Size(size) != 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emHeight_)) != 0) {
      FT_Done_Size(size);
      return false;
    }
    sizes_.emplace(face, size);
    return true;
  }

  // Loads the outline of a code's glyph (from a fallback face when this one
  // lacks it), slanted and emboldened as the style asks; null on failure.
  FT_GlyphSlot Load(unsigned code) {
    const char32_t character = ToUnicode(code);
    FT_Face face = face_;
    FT_UInt index = character ? FT_Get_Char_Index(face, character) : 0;
    if (index == 0 && character > 0x20) {
      if (FT_Face other = FallbackFace(character, language_)) {
        face = other;
        index = FT_Get_Char_Index(face, character);
      }
    }
    if (!Activate(face)) return nullptr;
    FT_Matrix shear = {0x10000, slanted_ ? 0x366A : 0, 0, 0x10000};  // about 12 degrees
    FT_Set_Transform(face, &shear, nullptr);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    if (emboldened_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_EmboldenXY(&slot->outline, 64, 0);
    return slot;
  }

  // The pen step; a synthesised bold is one pixel wider, as on Windows.
  int Advance(FT_GlyphSlot slot) const { return Round26_6(slot->advance.x) + (emboldened_ ? 1 : 0); }

  uint32_t id_;
  FT_Face face_;
  int emHeight_;
  bool emboldened_;
  bool slanted_;
  const char* language_;
  int ascent_ = 0;
  int descent_ = 0;
  std::map<FT_Face, FT_Size> sizes_;
};

// Rendered glyphs by font and character code. A calendar repaints the same
// few hundred glyphs over and over; past its bounds the cache starts again
// empty rather than keeping track of what is used least.
class GlyphCache {
 public:
  const RenderedGlyph& Get(SizedFont& font, unsigned code) {
    const uint64_t key = uint64_t{font.Id()} << 32 | code;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    RenderedGlyph glyph = font.Render(code);
    if (glyphs_.size() >= kMaxGlyphs || bytes_ + glyph.levels.size() > kMaxBytes) Clear();
    bytes_ += glyph.levels.size();
    return glyphs_.emplace(key, std::move(glyph)).first->second;
  }
  void Clear() {
    glyphs_.clear();
    bytes_ = 0;
  }

 private:
  static constexpr size_t kMaxGlyphs = 4096;
  static constexpr size_t kMaxBytes = size_t{4} << 20;
  std::unordered_map<uint64_t, RenderedGlyph> glyphs_;
  size_t bytes_ = 0;
};

GlyphCache& Glyphs() {
  static GlyphCache glyphs;
  return glyphs;
}

// The font handed out for one text: a view of its shared sized font.
class FreeTypeFont : public Font {
 public:
  explicit FreeTypeFont(std::shared_ptr<SizedFont> font) : font_(std::move(font)) {}
  ~FreeTypeFont() override {
    // The last user of a sized font gives its size objects back to faces
    // that other fonts may be drawing with.
    std::lock_guard<std::mutex> hold(GlyphSourceLock());
    font_.reset();
  }
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  bool TextExtent(std::string_view text, int& width, int& height) override {
    std::lock_guard<std::mutex> hold(GlyphSourceLock());
    width = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
      const int length = std::max(1, CharLength(p, end));
      unsigned code = static_cast<unsigned char>(*p);
      if (length == 2) code = code << 8 | static_cast<unsigned char>(p[1]);
      const RenderedGlyph& glyph = Glyphs().Get(*font_, code);
      if (glyph.loaded) width += glyph.metrics.cellIncX;
      p += length;
    }
    height = font_->Ascent() + font_->Descent();
    return true;
  }

  int Descent() override { return font_->Descent(); }

  long Glyph(unsigned code, GlyphMetrics& metrics, uint8_t* buffer, size_t size) override {
    std::lock_guard<std::mutex> hold(GlyphSourceLock());
    const RenderedGlyph& glyph = Glyphs().Get(*font_, code);
    if (!glyph.rendered) return -1;
    metrics = glyph.metrics;
    const size_t needed = glyph.levels.size();
    if (!buffer) return static_cast<long>(needed);
    if (size < needed) return -1;
    std::copy(glyph.levels.begin(), glyph.levels.end(), buffer);
    return static_cast<long>(needed);
  }

 private:
  std::shared_ptr<SizedFont> font_;
};

// What makes two requests the same font: the face name is read in the code
// page, which also says which character a code is.
struct RequestKey {
  std::string face;
  int codePage;
  int emHeight;
  bool bold;
  bool italic;
  int charSet;
  bool operator<(const RequestKey& other) const {
    return std::tie(face, codePage, emHeight, bold, italic, charSet) <
           std::tie(other.face, other.codePage, other.emHeight, other.bold, other.italic, other.charSet);
  }
};

// fontconfig's choice for a family and style; asking it again costs more
// than drawing a short text.
const std::pair<bool, Match>& MatchOf(const std::string& family, const char* language, bool bold, bool italic) {
  static std::map<std::string, std::pair<bool, Match>> matches;
  const std::string key = family + '\n' + (language ? language : "") + (bold ? "\nB" : "\n") + (italic ? "I" : "");
  auto known = matches.find(key);
  if (known == matches.end()) {
    Match found;
    const bool ok = MatchPattern(RequestPattern(family, language, bold, italic), found);
    known = matches.emplace(key, std::make_pair(ok, found)).first;
  }
  return known->second;
}

// The sized font of a request, made on first use; null when it cannot be.
std::shared_ptr<SizedFont> MakeSizedFont(const RequestKey& request) {
  if (!FontconfigReady() || !Library()) return nullptr;
  const char* language = LanguageOfCharSet(request.charSet);
  if (!language) language = LanguageOfCodePage(request.codePage);
  std::string family = request.face.empty() ? "sans-serif" : AnsiToUtf8(request.face);
  if (family.empty()) family = "sans-serif";
  const auto& [matched, match] = MatchOf(family, language, request.bold, request.italic);
  if (!matched) return nullptr;
  FT_Face face = OpenFace(match);
  if (!face) return nullptr;
  const bool emboldened = request.bold && (match.embolden || match.weight < FC_WEIGHT_DEMIBOLD);
  const bool slanted = request.italic && (match.sheared || match.slant == FC_SLANT_ROMAN);
  auto font = std::make_shared<SizedFont>(face, request.emHeight, emboldened, slanted, language);
  return font->Ready() ? font : nullptr;
}

// Sized fonts by request. Texts in a calendar use a handful; a font dropped
// from here lives on in the handles still using it.
class FontCache {
 public:
  std::shared_ptr<SizedFont> Get(const RequestKey& request) {
    if (auto it = fonts_.find(request); it != fonts_.end()) return it->second;
    std::shared_ptr<SizedFont> font = MakeSizedFont(request);
    if (!font) return nullptr;
    if (fonts_.size() >= kMaxFonts) fonts_.clear();
    fonts_.emplace(request, font);
    return font;
  }
  void Clear() { fonts_.clear(); }

 private:
  static constexpr size_t kMaxFonts = 64;
  std::map<RequestKey, std::shared_ptr<SizedFont>> fonts_;
};

FontCache& Fonts() {
  static FontCache fonts;
  return fonts;
}

}  // namespace

std::unique_ptr<Font> OpenSystemFont(const FontRequest& request) {
  const int em = request.height < 0 ? -request.height : (request.height > 0 ? request.height : kDefaultEmHeight);
  const RequestKey key{request.face, AnsiCodePage(), em, request.weight >= 600, request.italic, request.charSet};
  std::lock_guard<std::mutex> hold(GlyphSourceLock());
  std::shared_ptr<SizedFont> font = Fonts().Get(key);
  if (!font) return nullptr;
  return std::make_unique<FreeTypeFont>(std::move(font));
}

uint32_t WindowColor() { return 0xFFFFFF; }

void ReleaseGlyphCaches() {
  std::lock_guard<std::mutex> hold(GlyphSourceLock());
  Glyphs().Clear();
  Fonts().Clear();
}

std::string DefaultGuiFontFace() {
  std::lock_guard<std::mutex> hold(GlyphSourceLock());
  if (!FontconfigReady()) return std::string();
  FcPattern* pattern = RequestPattern("sans-serif", LanguageOfCodePage(AnsiCodePage()), false, false);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string face;
  FcChar8* family = nullptr;
  if (found && FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch)
    face = Utf8ToAnsi(reinterpret_cast<const char*>(family));
  if (found) FcPatternDestroy(found);
  return face;
}

std::vector<FontFamily> FontFamilies() {
  std::vector<FontFamily> families;
  std::lock_guard<std::mutex> hold(GlyphSourceLock());
  if (!FontconfigReady()) return families;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (!set) return families;
  for (int i = 0; i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    FcChar8* format = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    std::string name = Utf8ToAnsi(reinterpret_cast<const char*>(family));
    if (name.empty()) continue;
    const bool outline = FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                         (std::string_view(reinterpret_cast<const char*>(format)) == "TrueType" ||
                          std::string_view(reinterpret_cast<const char*>(format)) == "CFF");
    families.push_back(FontFamily{std::move(name), outline});
  }
  FcFontSetDestroy(set);
  return families;
}

int32_t ShowPixels(void*, int, int, int, int, int, int, const void*, const void*) { return ENOSYS; }

}  // namespace slib::platform
