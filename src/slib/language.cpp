/*
 * Chooses a language from the ANSI code page or the user's language name, picks the matching part
 * of a multilingual UTF-8 literal, and converts between the active code page, UTF-8 and
 * little-endian UTF-16. SelectLanguageText falls back to SystemLanguage when it is given no tag.
 * Each part it selects goes through FromUtf8.
 */
#include "slib/language.h"

#include <cstring>

#include "slib/ascii.h"
#include "slib/platform.h"

namespace slib {
namespace {

}  // namespace

SToken SystemLanguage() {
  // The code page wins over the user's language name, so a 932 system is ja whatever the name
  // says.
  switch (platform::AnsiCodePage()) {
    case 932: return SToken("ja");
    case 949: return SToken("kr");
    case 936: return SToken("ch");
    case 950: return SToken("tw");
    default: break;
  }
  std::string name = platform::UserLanguageAbbreviation();
  // Only the first two characters of the name are kept.
  return name.empty() ? SToken() : SToken(name.c_str(), 2);
}

SString SelectLanguageText(const char* literal, SToken tag) {
  if (!literal) return SString();
  if (tag.IsNull()) tag = SystemLanguage();
  const char* p = literal;
  auto segmentEnd = [](const char* s) {
    while (*s && !IsAsciiControl(*s)) ++s;
    return s;
  };
  // The English part is everything before the first control byte. It is the result unless a tagged
  // part matches.
  const char* first = segmentEnd(p);
  std::string_view chosen(literal, static_cast<size_t>(first - literal));
  // Steps past one separator. Any further ones are skipped at the loop's end.
  p = *first ? first + 1 : first;
  const int tagLength = tag.Length();
  // A null tag leaves the loop unrun, so the English part is used.
  while (*p && !tag.IsNull()) {
    bool match = true;
    for (int i = 0; i < tagLength && match; ++i) match = p[i] == tag.At(i);
    // The tag must be followed directly by ':', so with tag ja the part "jap:x" is passed over.
    if (match && p[tagLength] == ':') {
      const char* text = p + tagLength + 1;
      // A matching part with no text is chosen as empty; it does not fall back to the English
      // part.
      chosen = std::string_view(text, static_cast<size_t>(segmentEnd(text) - text));
      break;
    }
    p = segmentEnd(p);
    while (*p && IsAsciiControl(*p)) ++p;
  }
  return FromUtf8(chosen);
}

SString FromUtf8(std::string_view utf8) { return SString(std::string_view(platform::Utf8ToAnsi(utf8))); }

std::string ToUtf8(const SString& ansi) { return platform::AnsiToUtf8(ansi.View()); }

SString ToUtf16(const SString& ansi) {
  std::u16string units = platform::AnsiToUtf16(ansi.View());
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    // The low byte comes first, which gives the little-endian order.
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return SString(std::string_view(bytes));
}

}  // namespace slib
