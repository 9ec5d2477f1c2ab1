// Locale date and time texts on Windows: GetDateFormatA and GetTimeFormatA
// with the user's default locale and its default forms.
#include <windows.h>

#include "slib/platform_locale.h"

namespace slib::platform {
namespace {

using FormatFunction = int(WINAPI*)(LCID, DWORD, const SYSTEMTIME*, LPCSTR, LPSTR, int);

// Bytes of the system's ANSI code page in the active one, which differs only
// while a code page is chosen by hand (the command-line tool's --lang).
std::string InActiveCodePage(const std::string& text) {
  const UINT system = GetACP();
  const UINT active = static_cast<UINT>(AnsiCodePage());
  if (text.empty() || system == active) return text;
  int n = MultiByteToWideChar(system, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return std::string();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(system, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
  int m = WideCharToMultiByte(active, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  if (m <= 0) return std::string();
  std::string bytes(static_cast<size_t>(m), '\0');
  WideCharToMultiByte(active, 0, wide.data(), n, &bytes[0], m, nullptr, nullptr);
  return bytes;
}

std::string LocaleText(FormatFunction format, const SystemTime& t) {
  const SYSTEMTIME st{t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
  char buffer[256];
  // The count includes the terminating NUL; 0 means the call failed.
  int n = format(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, &st, nullptr, buffer, sizeof buffer);
  return n > 0 ? InActiveCodePage(std::string(buffer, static_cast<size_t>(n - 1))) : std::string();
}

}  // namespace

std::string LocaleDateText(const SystemTime& t) { return LocaleText(&GetDateFormatA, t); }
std::string LocaleTimeText(const SystemTime& t) { return LocaleText(&GetTimeFormatA, t); }

}  // namespace slib::platform
