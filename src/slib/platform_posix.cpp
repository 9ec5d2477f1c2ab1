// The platform seam on Linux: code pages from the environment, iconv for
// conversions, message boxes on standard error.
#include <fenv.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/time.h>

#include "slib/platform_common.h"

namespace slib::platform {
namespace {

// LC_ALL, then LC_CTYPE, then LANG, as the C library ranks them.
std::string LocaleName(const char* category) {
  // The first variable that is set and not empty wins. For example, with LC_ALL unset and
  // LC_CTYPE=ja_JP.UTF-8, the result is ja_JP.UTF-8 even when LANG is set.
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return std::string();
}

int CodePageOfLocale(const std::string& locale) {
  // rfind with position 0 tests only for a match at the very start.
  auto starts = [&](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
  if (starts("ja")) return 932;
  if (starts("ko")) return 949;
  if (starts("zh_TW") || starts("zh_HK")) return 950;
  if (starts("zh")) return 936;
  return 1252;
}

// iconv names these code pages as CP followed by the number, so 932 becomes CP932.
std::string IconvName(int codePage) { return "CP" + std::to_string(codePage); }

// The bytes of the character at p (left > 0 bytes remain) in UTF-8 and in
// the active code page, for stepping over one that does not convert.
size_t Utf8Step(const char* p, size_t left) {
  const auto lead = static_cast<unsigned char>(*p);
  // The length comes from the UTF-8 lead byte. A stray continuation byte (0x80 to 0xBF) counts as
  // one byte, so a skip always moves forward.
  const size_t step = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // Capped at left, so a sequence cut short at the end never steps past the input.
  return std::min(step, left);
}

// At least 1 even when CharLength gives 0 for a NUL byte, so the loop in Convert always advances.
size_t AnsiStep(const char* p, size_t left) { return static_cast<size_t>(std::max(1, CharLength(p, p + left))); }

// Converts with iconv. With a step, a character that does not convert (or
// that the target cannot hold) becomes the replacement and the conversion
// goes on; without one, it gives the empty result.
std::string Convert(std::string_view text, const std::string& from, const std::string& to,
                    const char* replacement, size_t replacementSize, size_t (*step)(const char*, size_t)) {
  // Empty input gives empty output, the same result a failure gives.
  if (text.empty()) return std::string();
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string();
  std::string out;
  // Output goes through a fixed buffer. E2BIG only means the buffer filled up, so the loop appends
  // what was written and calls iconv again.
  char buffer[1024];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Appended before r is checked, so the output converted ahead of an error is kept.
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ is a sequence that is invalid or not representable, and EINVAL an incomplete one at
    // the end. For example, UTF-8 "a\x80b" to CP1252 with Utf8Step skips the one byte 0x80 and
    // gives "a?b".
    if ((errno == EILSEQ || errno == EINVAL) && step) {
      const size_t skip = step(in, inLeft);
      in += skip;
      inLeft -= skip;
      out.append(replacement, replacementSize);
      continue;
    }
    // Any other error, or a failing character when no step is given, drops all the output.
    iconv_close(cd);
    return std::string();
  }
  iconv_close(cd);
  return out;
}

}  // namespace

namespace {

// SystemTime keeps full years and months from 1, where tm counts years from 1900 and months from
// 0; tm_wday already counts from Sunday as 0.
SystemTime FromTm(const std::tm& t, int milliseconds) {
  SystemTime s{};
  s.wYear = static_cast<uint16_t>(t.tm_year + 1900);
  s.wMonth = static_cast<uint16_t>(t.tm_mon + 1);
  s.wDayOfWeek = static_cast<uint16_t>(t.tm_wday);
  s.wDay = static_cast<uint16_t>(t.tm_mday);
  s.wHour = static_cast<uint16_t>(t.tm_hour);
  s.wMinute = static_cast<uint16_t>(t.tm_min);
  s.wSecond = static_cast<uint16_t>(t.tm_sec);
  s.wMilliseconds = static_cast<uint16_t>(milliseconds);
  return s;
}

SystemTime Clock(bool local) {
  timeval now{};
  // gettimeofday supplies the microseconds, which become milliseconds. The seconds part goes to
  // the calendar split.
  gettimeofday(&now, nullptr);
  std::tm parts{};
  // The reentrant forms fill the local parts rather than a shared static.
  if (local) localtime_r(&now.tv_sec, &parts);
  else gmtime_r(&now.tv_sec, &parts);
  return FromTm(parts, static_cast<int>(now.tv_usec / 1000));
}

}  // namespace

SystemTime LocalTime() { return Clock(true); }
SystemTime UniversalTime() { return Clock(false); }

bool TimeZoneBias(int32_t& biasMinutes) {
  // tzset refreshes timezone from TZ before it is read. For example, a zone nine hours east of UTC
  // has timezone -32400, which gives a bias of -540. The function always returns true.
  tzset();
  biasMinutes = static_cast<int32_t>(timezone / 60);  // seconds west of UTC, standard time
  return true;
}

// The override comes first, then RUVANE_CODEPAGE when it parses to a positive number, then the
// locale. A value of "abc" or "0" falls through to the locale.
int AnsiCodePage() {
  if (CurrentOverride().codePage) return CurrentOverride().codePage;
  if (const char* forced = std::getenv("RUVANE_CODEPAGE"); forced && *forced) {
    int cp = std::atoi(forced);
    if (cp > 0) return cp;
  }
  return CodePageOfLocale(LocaleName("LC_CTYPE"));
}

bool IsLeadByte(int codePage, unsigned char b) { return IsTableLeadByte(codePage, b); }

// Gives 0 for null, an empty range or a NUL byte. It gives 2 only when a second byte exists, is
// not NUL, and the first byte is a lead byte of the active code page in the table.
int CharLength(const char* p, const char* end) {
  if (!p || p >= end || *p == 0) return 0;
  if (end - p >= 2 && p[1] != 0 && IsTableLeadByte(AnsiCodePage(), static_cast<unsigned char>(*p)))
    return 2;
  return 1;
}

std::string UserLanguageAbbreviation() {
  if (!CurrentOverride().language.empty()) return CurrentOverride().language;
  std::string locale = LocaleName("LC_MESSAGES");
  // Unset, C and POSIX locales count as English. Otherwise the first two characters are used as
  // they stand, so de_DE.UTF-8 gives "de" in lower case.
  if (locale.size() < 2 || locale == "C" || locale == "POSIX") return "EN";
  return locale.substr(0, 2);
}

std::string Utf8ToAnsi(std::string_view utf8) {
  // Characters the code page cannot hold become "?", one per UTF-8 character.
  return Convert(utf8, "UTF-8", IconvName(AnsiCodePage()), "?", 1, &Utf8Step);
}

std::string AnsiToUtf8(std::string_view ansi) {
  // Each code page character that does not decode becomes the three UTF-8 bytes of the replacement
  // character, and the conversion goes on.
  return Convert(ansi, IconvName(AnsiCodePage()), "UTF-8", "\xEF\xBF\xBD", 3, &AnsiStep);  // U+FFFD
}

std::u16string AnsiToUtf16(std::string_view ansi) {
  // No step is given, so any bad byte empties the result. The remaining bytes are joined as
  // little-endian pairs, low byte first.
  std::string bytes = Convert(ansi, IconvName(AnsiCodePage()), "UTF-16LE", "", 0, nullptr);
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  return units;
}

void MaskFloatingPointExceptions() { fedisableexcept(FE_ALL_EXCEPT); }

void UseBinaryOutput() {}

std::vector<std::string> ArgumentsUtf8(int argc, char** argv) {
  // Drops argv[0]. With argc 0 the range is empty.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
}

void* ActiveTopWindow() { return nullptr; }

// There is no window on Linux: "caption: text" goes to standard error in UTF-8, and the answer is
// the default button for the style.
int SystemMessageBox(void*, const char* text, const char* caption, unsigned style) {
  std::string shown = AnsiToUtf8(text ? text : "");
  std::fprintf(stderr, "%s: %s\n", AnsiToUtf8(caption ? caption : "").c_str(), shown.c_str());
  return DefaultButton(style);
}

std::string SystemErrorText(int32_t number) {
  // Positive numbers are read as errno values. Zero or a negative number gives "Error " and the
  // number, so -5 gives "Error -5".
  return number > 0 ? std::strerror(number) : "Error " + std::to_string(number);
}

}  // namespace slib::platform
