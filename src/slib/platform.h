// The seam between the portable core and the operating system: the process
// (clock, code page and language, floating point, standard output,
// arguments, message boxes, system error texts). Its siblings hold the other
// concerns: platform_files.h (files, folders, shell, the program file),
// platform_locale.h (locale date and time texts), platform_glyphs.h (fonts,
// glyphs, the display). Each header is answered by its pair of
// name_win32.cpp (the Win32 API) and name_posix.cpp (POSIX, iconv, FreeType);
// nothing here includes a system header. The Win32-only code of app/,
// widgets/ and dialogs/ calls Win32 directly and does not come through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slib::platform {

// ---- Clock ---------------------------------------------------------------

// The Win32 SYSTEMTIME layout.
struct SystemTime {
  uint16_t wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
// The computer's clock in local time (GetLocalTime) and in UTC (GetSystemTime).
SystemTime LocalTime();
SystemTime UniversalTime();
// The standard time zone's bias in minutes (UTC = local + bias), daylight
// saving not applied; false when the system cannot say.
bool TimeZoneBias(int32_t& biasMinutes);

// ---- Code page and language -------------------------------------------

// The active ANSI code page (Win32 GetACP; Linux: RUVANE_CODEPAGE, else the
// locale's language). An override set by OverrideLocale wins on both.
int AnsiCodePage();

// Whether b is a lead byte of a double-byte character in code page cp.
bool IsLeadByte(int codePage, unsigned char b);

// Length in bytes (1 or 2) of the character at p in the active code page,
// never passing end; 0 at or past end or at a NUL.
int CharLength(const char* p, const char* end);

// The user's abbreviated language name (Win32 LOCALE_SABBREVLANGNAME, such
// as "ENU" or "DEU"); empty when it cannot be had.
std::string UserLanguageAbbreviation();

// Makes the process behave as if the system had this code page and language
// (two letters, or empty for "ask the system"). Used by the command-line
// tool's --lang; codePage 0 removes the override.
void OverrideLocale(int codePage, std::string_view language);

// Conversions between the active ANSI code page and Unicode. Utf8ToAnsi
// writes '?' for a character the code page cannot hold; AnsiToUtf8 (the
// command-line tool's output) never drops text: a character that does not
// convert becomes U+FFFD; AnsiToUtf16 gives the empty result for bytes that
// do not convert.
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);
std::u16string AnsiToUtf16(std::string_view ansi);

// ---- Process ---------------------------------------------------------

// Masks every floating-point exception of the processor (x87 and SSE).
void MaskFloatingPointExceptions();

// Standard output and error take bytes as they are (no CR added on Windows).
void UseBinaryOutput();

// The program's arguments (without the program name) as UTF-8, whatever the
// code page: Windows reads the wide command line, Linux takes argv as it is.
std::vector<std::string> ArgumentsUtf8(int argc, char** argv);

// ---- Message boxes ----------------------------------------------------

// Style bits and answers of message boxes, with their Win32 values.
enum : unsigned {
  kMbOk = 0x0, kMbOkCancel = 0x1, kMbAbortRetryIgnore = 0x2, kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4, kMbRetryCancel = 0x5, kMbIconError = 0x10, kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30, kMbIconInformation = 0x40, kMbDefButton2 = 0x100,
  kMbDefButton3 = 0x200, kMbSystemModal = 0x1000, kMbTaskModal = 0x2000,
  kMbHelp = 0x4000, kMbSetForeground = 0x10000,
};
enum : int { kIdOk = 1, kIdCancel = 2, kIdAbort = 3, kIdRetry = 4, kIdIgnore = 5, kIdYes = 6, kIdNo = 7 };

// The active window walked up to its topmost parent; null when none.
void* ActiveTopWindow();

// Shows a message box (ANSI text and caption); returns the button pressed, or
// 0 when the box could not be shown. Linux writes the text to standard error
// and answers with the default button.
int MessageBox(void* owner, const char* text, const char* caption, unsigned style);

// Routes every message box to a function instead (tests); null restores the
// system's boxes.
using MessageBoxHook = int (*)(void* owner, const char* text, const char* caption, unsigned style);
void SetMessageBoxHook(MessageBoxHook hook);

// The system's text for a system error number (Win32 FormatMessageA), ANSI.
std::string SystemErrorText(int32_t number);

}  // namespace slib::platform
