// The platform seam on Windows: the real Win32 API, ANSI functions.
#include <fcntl.h>
#include <float.h>
#include <io.h>

#include <cstdio>
#include <windows.h>
#include <shellapi.h>

#include "slib/platform_common.h"

namespace slib::platform {
namespace {

// Works in two passes: the first call measures the length and the second fills the buffer. With
// MB_ERR_INVALID_CHARS, one invalid byte makes the measuring call fail and the result empty.
std::wstring ToWide(std::string_view text, UINT codePage, DWORD flags) {
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), &wide[0], n);
  return wide;
}

// The same measure-then-fill passes. With no flags, a character the code page cannot hold becomes
// its default character.
std::string FromWide(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return std::string();
  int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string bytes(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), &bytes[0], n, nullptr,
                      nullptr);
  return bytes;
}

// A code page of 0 means that none was chosen by hand.
bool Overridden() { return CurrentOverride().codePage != 0; }

}  // namespace

namespace {
SystemTime FromWin32(const SYSTEMTIME& t) {
  return SystemTime{t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}
}  // namespace

SystemTime LocalTime() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return FromWin32(t);
}

SystemTime UniversalTime() {
  SYSTEMTIME t;
  GetSystemTime(&t);
  return FromWin32(t);
}

bool TimeZoneBias(int32_t& biasMinutes) {
  TIME_ZONE_INFORMATION info;
  // Bias is in minutes, with UTC equal to local time plus the bias, so a zone nine hours east of
  // UTC gives -540.
  if (GetTimeZoneInformation(&info) == TIME_ZONE_ID_INVALID) return false;
  biasMinutes = info.Bias;
  return true;
}

// The override comes first; otherwise the system's ANSI code page.
int AnsiCodePage() { return Overridden() ? CurrentOverride().codePage : static_cast<int>(GetACP()); }

// For single-byte code pages such as 1252 no byte is a lead byte, so every byte there is one
// character.
bool IsLeadByte(int codePage, unsigned char b) {
  return IsDBCSLeadByteEx(static_cast<UINT>(codePage), b) != FALSE;
}

// Gives 0 for null, an empty range or a NUL byte.
int CharLength(const char* p, const char* end) {
  if (!p || p >= end || *p == 0) return 0;
  // A lone last byte counts as one character even when it is a lead byte, because no trail byte
  // lies in the range.
  if (end - p < 2) return 1;
  if (Overridden()) {
    // The tool's --lang: the rule of the chosen code page, not the system's.
    return p[1] != 0 && IsLeadByte(AnsiCodePage(), static_cast<unsigned char>(*p)) ? 2 : 1;
  }
  // CharNextA reads at most the trail byte, which lies inside [p, end).
  const char* next = CharNextA(p);
  // CharNextA steps by the system code page. The clamp keeps the result at 1 or 2, whatever the
  // call returns.
  int step = static_cast<int>(next - p);
  return step < 1 ? 1 : (step > 2 ? 2 : step);
}

std::string UserLanguageAbbreviation() {
  if (!CurrentOverride().language.empty()) return CurrentOverride().language;
  char name[8] = {};
  // An abbreviation such as "ENU" and its NUL fit in 8 bytes. If the call fails, the result is
  // empty.
  if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, name, sizeof name)) return std::string();
  return name;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  // Invalid UTF-8 makes ToWide empty, so the whole result is empty.
  return FromWide(ToWide(utf8, CP_UTF8, MB_ERR_INVALID_CHARS), static_cast<UINT>(AnsiCodePage()));
}

std::string AnsiToUtf8(std::string_view ansi) {
  const UINT codePage = static_cast<UINT>(AnsiCodePage());
  std::wstring wide = ToWide(ansi, codePage, MB_ERR_INVALID_CHARS);
  // Taken only when the whole-string conversion failed. The slow path decodes one character at a
  // time.
  if (wide.empty() && !ansi.empty()) {
    // Character by character: one that does not convert becomes U+FFFD.
    const char* end = ansi.data() + ansi.size();
    for (const char* p = ansi.data(); p < end;) {
      // A lead byte with a trail byte in range takes two bytes, so in 932 "\x82\xA0" is one
      // character. A lead byte at the very end is taken alone and becomes U+FFFD.
      const size_t length = end - p >= 2 && IsLeadByte(static_cast<int>(codePage), static_cast<unsigned char>(*p)) ? 2 : 1;
      const std::wstring one = ToWide(std::string_view(p, length), codePage, MB_ERR_INVALID_CHARS);
      wide += one.empty() ? std::wstring(1, L'\xFFFD') : one;
      p += length;
    }
  }
  return FromWide(wide, CP_UTF8);
}

std::u16string AnsiToUtf16(std::string_view ansi) {
  // Any invalid byte gives an empty result. wchar_t is 16 bits on Windows, so each unit is copied
  // unchanged.
  std::wstring wide = ToWide(ansi, static_cast<UINT>(AnsiCodePage()), MB_PRECOMPOSED | MB_ERR_INVALID_CHARS);
  return std::u16string(wide.begin(), wide.end());
}

// Setting every exception mask bit makes floating-point faults yield infinities or NaN instead of
// traps.
void MaskFloatingPointExceptions() { _control87(_MCW_EM, _MCW_EM); }

// Stops the C runtime from turning "\n" into "\r\n" on standard output and standard error.
void UseBinaryOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> ArgumentsUtf8(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  // Reads the UTF-16 command line instead of argv, so arguments outside the ANSI code page
  // survive. Index 0, the program, is skipped, and the array is freed with LocalFree.
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(FromWide(wide[i], CP_UTF8));
  LocalFree(wide);
  return arguments;
}

// Walks up the parents of the active window to the top-level one. The result is null when the
// thread has no active window.
void* ActiveTopWindow() {
  HWND window = GetActiveWindow();
  while (window) {
    HWND parent = GetParent(window);
    if (!parent) break;
    window = parent;
  }
  return window;
}

// Returns the button id MessageBoxA reports, or 0 when the call fails.
int SystemMessageBox(void* owner, const char* text, const char* caption, unsigned style) {
  return MessageBoxA(static_cast<HWND>(owner), text, caption, style);
}

std::string SystemErrorText(int32_t number) {
  char buffer[256] = {};
  // FormatMessageA returns 0 on failure, which leaves the text empty.
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      static_cast<DWORD>(number), 0x400, buffer, sizeof buffer, nullptr);
  // The system's texts end with a line end; callers place the message in lines of their own.
  std::string text(buffer, length);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace slib::platform
