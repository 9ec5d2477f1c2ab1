// Locale date and time texts on Linux: strftime with the date and time forms
// of the LC_TIME locale of the environment, converted to the active code page.
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "slib/platform_locale.h"

namespace slib::platform {
namespace {

// The environment's LC_TIME locale with its character set, or the C locale
// when that is not installed.
class TimeLocale {
 public:
  TimeLocale() {
    const char* name = std::getenv("LC_ALL");
    if (!name || !*name) name = std::getenv("LC_TIME");
    if (!name || !*name) name = std::getenv("LANG");
    if (name && *name) locale_ = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name, nullptr);
    if (!locale_) locale_ = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", nullptr);
  }
  ~TimeLocale() {
    if (locale_) freelocale(locale_);
  }
  TimeLocale(const TimeLocale&) = delete;
  TimeLocale& operator=(const TimeLocale&) = delete;

  // The time formatted with the locale's form (D_FMT or T_FMT), as UTF-8.
  std::string Format(nl_item form, const SystemTime& t) const {
    if (!locale_) return std::string();
    std::tm parts{};
    parts.tm_year = t.wYear - 1900;
    parts.tm_mon = t.wMonth - 1;
    parts.tm_mday = t.wDay;
    parts.tm_wday = t.wDayOfWeek;
    parts.tm_hour = t.wHour;
    parts.tm_min = t.wMinute;
    parts.tm_sec = t.wSecond;
    char buffer[256];
    size_t n = strftime_l(buffer, sizeof buffer, nl_langinfo_l(form, locale_), &parts, locale_);
    return ToUtf8(std::string(buffer, n), nl_langinfo_l(CODESET, locale_));
  }

 private:
  static std::string ToUtf8(const std::string& text, const char* codeset) {
    if (text.empty() || std::strcmp(codeset, "UTF-8") == 0) return text;
    iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string();
    std::string out(text.size() * 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = &out[0];
    size_t outLeft = out.size();
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return std::string();
    out.resize(out.size() - outLeft);
    return out;
  }

  locale_t locale_ = nullptr;
};

std::string LocaleText(nl_item form, const SystemTime& t) {
  return Utf8ToAnsi(TimeLocale().Format(form, t));
}

}  // namespace

std::string LocaleDateText(const SystemTime& t) { return LocaleText(D_FMT, t); }
std::string LocaleTimeText(const SystemTime& t) { return LocaleText(T_FMT, t); }

}  // namespace slib::platform
