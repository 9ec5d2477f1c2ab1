// The one seam between the portable code and the operating system.
// platform_win32.cpp answers with the Win32 API, platform_posix.cpp with
// POSIX, iconv and tables of its own. Nothing here includes a system header.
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

// ---- Locale date and time texts ----------------------------------------

// The date of t in the user locale's default short date form, and the time
// of t in its default time form, in the active code page; empty when the
// system cannot format it. Windows asks GetDateFormatA / GetTimeFormatA,
// Linux the date and time forms of the LC_TIME locale.
std::string LocaleDateText(const SystemTime& t);
std::string LocaleTimeText(const SystemTime& t);

// Masks every floating-point exception of the processor (x87 and SSE).
void MaskFloatingPointExceptions();

// Standard output and error take bytes as they are (no CR added on Windows).
void UseBinaryOutput();

// The program's arguments (without the program name) as UTF-8, whatever the
// code page: Windows reads the wide command line, Linux takes argv as it is.
std::vector<std::string> ArgumentsUtf8(int argc, char** argv);

// ---- Files and folders -------------------------------------------------

// Paths are ANSI text of the active code page. Linux takes both '/' and '\\'
// as separators (a '\\' that is the trail byte of a double-byte character
// is no separator) and writes '/'; Windows writes '\\'.

// The separator the system writes into paths.
char PathSeparator();

// An open file: a Win32 HANDLE or a POSIX descriptor.
using FileHandle = intptr_t;
constexpr FileHandle kNoFile = -1;

// Read: an existing file, others may read it too. Create: a new or emptied
// file, read and write, not shared. Update: an existing or new file, read
// and write, not shared.
enum FileMode : int { kFileRead = 1, kFileCreate = 2, kFileUpdate = 3 };

// A view of a whole mapped file.
struct FileView {
  intptr_t mapping = 0;  // the Win32 mapping handle; unused on Linux
  char* first = nullptr;
  size_t size = 0;
};

// Opens a file (never a folder); 0, or the system error number.
int32_t OpenFile(const std::string& path, FileMode mode, FileHandle* file);
// The size of an open file; false when it cannot be had.
bool OpenFileSize(FileHandle file, uint64_t* size);
// Maps the first size (> 0) bytes of the file, read-only in kFileRead and
// writable otherwise; false when it cannot, and then nothing is held.
bool MapFile(FileHandle file, FileMode mode, size_t size, FileView* view);
// Unmaps; the view is empty afterwards, also when the system fails.
bool UnmapFile(FileView* view);
// Moves the end of the file to size bytes; added bytes read as zero.
bool SetFileLength(FileHandle file, uint64_t size);
// Writes the view and the file through to the disk.
bool FlushFile(FileHandle file, const FileView& view);
bool CloseFile(FileHandle file);

// The running program's file (Win32 GetModuleFileNameA).
std::string ModulePath();
// The current directory (GetCurrentDirectoryA).
std::string CurrentFolder();
// The path made absolute, without "." and ".." (GetFullPathNameA). Empty
// when the system cannot.
std::string FullPath(const std::string& path);
// A base path made fully qualified (PathSearchAndQualifyA).
std::string QualifyPath(const std::string& path);
// name joined to folder: an absolute name replaces the folder, a name from
// the root keeps the folder's drive; "." and ".." resolved (PathCombineA).
std::string CombinePaths(const std::string& folder, const std::string& name);
// The path with its extension replaced by extension (which begins with its
// dot), or extension appended when there is none (PathRenameExtensionA). The
// extension starts at the last dot after the last separator and space.
// Empty on failure.
std::string RenameExtension(const std::string& path, const std::string& extension);

enum class SystemFolder { kWindows, kSystem, kTemp };
std::string SystemFolderPath(SystemFolder folder);
// A folder of the user's shell by its CSIDL number
// (SHGetSpecialFolderLocation); empty when the system has none.
std::string ShellFolderPath(int csidl);

enum class PathKind { kNone, kFile, kFolder };
PathKind GetPathKind(const std::string& path);
// The size of an existing file; 0 when it cannot be opened.
uint64_t PathFileSize(const std::string& path);
// Copies a file (CopyFileA); 0, or the system error number.
int32_t CopyFileData(const std::string& from, const std::string& to, bool failIfExists);
// Whether a system error number says that the target exists already.
bool IsExistsError(int32_t number);
// Creates one folder (CreateDirectoryA); 0, or the system error number.
int32_t MakeFolder(const std::string& path);
// Moves from over to, replacing it in one step and writing the move through
// (MoveFileExA); 0, or the system error number.
int32_t MoveFileOver(const std::string& from, const std::string& to);
int32_t RemoveFile(const std::string& path);

// Tells the shell about a new file or folder (SHChangeNotify).
enum class ShellChange { kCreated, kFolderCreated };
void NotifyShell(ShellChange change, const std::string& path);

// The program's command line after the program name (PathGetArgsA).
std::string CommandLineArguments();
// A string of the program file's version resource (VerQueryValueA under
// its first translation); empty when there is none.
std::string ModuleVersionString(const std::string& name);

// The system's window background colour as a COLORREF (white on Linux).
uint32_t WindowColor();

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

// ---- Fonts and glyphs -------------------------------------------------
// The glyph source of the text drawing (Win32 GDI fonts on Windows, FreeType
// with fontconfig on Linux, both in platform_glyphs_*.cpp) and the call that
// shows a finished pixel buffer.

#include <cstddef>
#include <memory>

namespace slib::platform {

// A font as CreateFontA takes it.
struct FontRequest {
  std::string face;  // ANSI; empty: the character set's default face
  int height = 0;    // negative: the character height in pixels; 0: the default
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 1;   // DEFAULT_CHARSET, SHIFTJIS_CHARSET (128), ...
};

// One glyph's metrics as GetGlyphOutlineA gives them with GGO_GRAY8_BITMAP.
struct GlyphMetrics {
  int blackBoxX = 0;  // bitmap width; its rows are padded to 4 bytes
  int blackBoxY = 0;  // bitmap height
  int originX = 0;    // black box's left edge right of the pen
  int originY = 0;    // black box's top edge above the baseline
  int cellIncX = 0;   // how far the pen moves
  int cellIncY = 0;
};

// A font selected into a measuring context, made for one text and
// destroyed after it. What outlives it is the platform's own: Linux keeps
// the sized faces and rendered glyphs of recent fonts, Windows nothing.
class Font {
 public:
  virtual ~Font() = default;
  // The extent of text (GetTextExtentPoint32A); false when it cannot be had.
  virtual bool TextExtent(std::string_view text, int& width, int& height) = 0;
  // The descent of the font (GetTextMetricsA).
  virtual int Descent() = 0;
  // The glyph of a character code of the active code page (a double-byte
  // character as lead byte * 256 + trail byte): fills metrics and, when
  // buffer is not null, writes its grey levels 0..64 into [buffer,
  // buffer+size). Returns the size of the grey bitmap in bytes, or -1 when
  // the glyph cannot be had.
  virtual long Glyph(unsigned code, GlyphMetrics& metrics, uint8_t* buffer, size_t size) = 0;
};

// The font of a request, or null when it cannot be made.
std::unique_ptr<Font> OpenFont(const FontRequest& request);

// Routes OpenFont to a function instead (tests use a glyph source of their
// own); null restores the platform's fonts.
using FontOpener = std::unique_ptr<Font> (*)(const FontRequest& request);
void SetFontOpener(FontOpener opener);

// Gives back what the glyph source keeps between texts; fonts still open
// go on working. Drawing after it gives the same pixels as before.
void ReleaseGlyphCaches();

// The face name of the system's default GUI font (DEFAULT_GUI_FONT).
std::string DefaultGuiFontFace();

// Every font family of the default character set (EnumFontFamiliesExA),
// unsorted, vertical variants with their leading "@".
struct FontFamily {
  std::string name;
  bool trueType = false;
};
std::vector<FontFamily> FontFamilies();

// Shows a bottom-up device-independent bitmap on a device context
// (SetDIBitsToDevice): the part of width x height at (sourceX, sourceY),
// counted from the bitmap's lower-left corner, at (x, y). info is a
// BITMAPINFOHEADER followed by the palette. Returns 0 or the system's error
// number; Linux has no device contexts and always fails.
int32_t ShowPixels(void* deviceContext, int x, int y, int width, int height, int sourceX, int sourceY,
                   const void* bits, const void* info);

}  // namespace slib::platform
