/*
 * Turns an SFont's face, pixel size and style letters into a platform font request, and measures
 * text with a platform font opened for that one call. Text is measured with its control bytes
 * blanked, so a tab or DEL counts as a space. With no face named, the character set comes from the
 * system language. The static helpers ask the platform for its default GUI face and for its list
 * of faces.
 */
#include "slib/font.h"

#include <algorithm>

#include "slib/ascii.h"
#include "slib/language.h"

namespace slib {

std::string BlankControlBytes(const SString& text) {
  // Works on a copy, so the caller's text keeps its control bytes.
  std::string shown(text.View());
  for (char& c : shown)
    if (IsAsciiControl(c)) c = ' ';
  return shown;
}

bool SFont::HasStyle(char letter) const {
  // Scanning stops at the first non-letter, so "I B" never finds the B. Matching is by case: the
  // callers pass upper-case letters, so "b" does not count as bold.
  for (char c : style_.View()) {
    if (!IsAsciiLetter(c)) return false;
    if (c == letter) return true;
  }
  return false;
}

int SFont::CharSet() const {
  // Any face name, even one meant for an Asian script, keeps the default set. Only a font with no
  // face follows the language.
  if (!face_.IsEmpty()) return 1;
  const SToken language = SystemLanguage();
  if (language == SToken("ja")) return 128;
  if (language == SToken("kr")) return 129;
  if (language == SToken("ch")) return 134;
  if (language == SToken("tw")) return 136;
  return 1;
}

platform::FontRequest SFont::Request() const {
  platform::FontRequest request;
  request.face = std::string(face_.View());
  // A negative height asks for a character height in pixels, as CreateFontA reads it. Zero leaves
  // the size to the platform.
  request.height = size_ > 0 ? -size_ : 0;
  request.weight = HasStyle('B') ? 700 : 400;
  request.italic = HasStyle('I');
  request.underline = HasStyle('U');
  request.strikeOut = HasStyle('S');
  request.charSet = CharSet();
  return request;
}

SSquare SFont::Measure(const SString& text) const {
  // An empty text returns before any font is opened.
  if (text.IsEmpty()) return SSquare();
  // A new platform font is opened for each measurement and released when the call returns.
  std::unique_ptr<platform::Font> font = platform::OpenFont(Request());
  int width = 0;
  int height = 0;
  if (!font || !font->TextExtent(BlankControlBytes(text), width, height)) return SSquare();
  return SSquare(width, height);
}

SString SFont::DefaultFace() { return SString(std::string_view(platform::DefaultGuiFontFace())); }

SArray<SString> SFont::ListFaces(bool trueTypeOnly) {
  std::vector<SString> names;
  for (const platform::FontFamily& family : platform::FontFamilies()) {
    if (trueTypeOnly && !family.trueType) continue;
    std::string_view name = family.name;
    // Only one '@' is stripped, and a name that was just "@" is dropped by the next check.
    if (!name.empty() && name.front() == '@') name.remove_prefix(1);
    if (!name.empty()) names.emplace_back(name);
  }
  std::sort(names.begin(), names.end());
  // Sorting first puts equal names side by side, which std::unique needs, so a vertical variant
  // and its plain face end up as one entry.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  SArray<SString> faces;
  for (SString& name : names)
    if (faces.Append(std::move(name))) break;
  return faces;
}

}  // namespace slib
