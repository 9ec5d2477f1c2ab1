// The platform seam for files and folders on Windows: the real Win32 API,
// ANSI functions.
#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstdio>

#include "slib/platform.h"
#include "slib/platform_files.h"

namespace slib::platform {
namespace {

int32_t LastError() { return static_cast<int32_t>(GetLastError()); }

// A path from a function that fills a MAX_PATH buffer and returns the
// length written (0 on failure, a larger number when the buffer was short).
template <class Fill>
std::string FromBuffer(Fill fill) {
  char buffer[MAX_PATH + 1] = {};
  DWORD n = fill(buffer, static_cast<DWORD>(MAX_PATH));
  // GetModuleFileNameA returns the buffer size when it truncates, and the directory calls return
  // the size they need when the buffer is short, so any n of MAX_PATH or more, like 0, gives an
  // empty string.
  return n == 0 || n >= MAX_PATH ? std::string() : std::string(buffer, n);
}

std::string FromCString(const char* text, bool ok) { return ok ? std::string(text) : std::string(); }

}  // namespace

char PathSeparator() { return '\\'; }

int32_t OpenFile(const std::string& path, FileMode mode, FileHandle* file) {
  // Indexed by the mode's value, so FileMode's values must be 1 to 3 in the order of these
  // dispositions.
  static const DWORD kCreation[] = {0, OPEN_EXISTING, CREATE_ALWAYS, OPEN_ALWAYS};
  bool read = mode == kFileRead;
  // Write modes also ask for read access, because a PAGE_READWRITE mapping needs both, and they
  // share nothing. Read opens still let others read.
  HANDLE h = CreateFileA(path.c_str(), read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                         read ? FILE_SHARE_READ : 0, nullptr, kCreation[mode], FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  // On failure the system error number is returned and *file is left untouched.
  if (h == INVALID_HANDLE_VALUE) return LastError();
  *file = reinterpret_cast<FileHandle>(h);
  return 0;
}

bool OpenFileSize(FileHandle file, uint64_t* size) {
  LARGE_INTEGER n;
  if (!GetFileSizeEx(reinterpret_cast<HANDLE>(file), &n)) return false;
  *size = static_cast<uint64_t>(n.QuadPart);
  return true;
}

bool MapFile(FileHandle file, FileMode mode, size_t size, FileView* view) {
  // Indexed by mode in the same way as kCreation in OpenFile.
  static const DWORD kViewAccess[] = {0, FILE_MAP_READ, FILE_MAP_WRITE, FILE_MAP_ALL_ACCESS};
  HANDLE mapping = CreateFileMappingA(reinterpret_cast<HANDLE>(file), nullptr,
                                      mode == kFileRead ? PAGE_READONLY : PAGE_READWRITE, 0, 0, nullptr);
  if (!mapping) return false;
  // A size of 0 maps the whole file, and view->size then records 0.
  void* first = MapViewOfFile(mapping, kViewAccess[mode], 0, 0, size);
  if (!first) {
    // The mapping is closed here so that a failed view does not leak it.
    CloseHandle(mapping);
    return false;
  }
  view->mapping = reinterpret_cast<intptr_t>(mapping);
  view->first = static_cast<char*>(first);
  view->size = size;
  return true;
}

bool UnmapFile(FileView* view) {
  // Both the unmap and the close always run; putting ok after the && keeps a failed unmap from
  // skipping CloseHandle.
  bool ok = UnmapViewOfFile(view->first) != FALSE;
  ok = CloseHandle(reinterpret_cast<HANDLE>(view->mapping)) != FALSE && ok;
  *view = FileView();
  return ok;
}

bool SetFileLength(FileHandle file, uint64_t size) {
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(size);
  HANDLE h = reinterpret_cast<HANDLE>(file);
  // SetEndOfFile truncates or extends at the moved pointer and fails while a mapping of the file
  // is open, so unmap first.
  return SetFilePointerEx(h, to, nullptr, FILE_BEGIN) && SetEndOfFile(h);
}

bool FlushFile(FileHandle file, const FileView& view) {
  // Dirty view pages are written first, then FlushFileBuffers pushes them to disk; a view with no
  // first pointer counts as flushed.
  bool ok = !view.first || FlushViewOfFile(view.first, view.size);
  return FlushFileBuffers(reinterpret_cast<HANDLE>(file)) && ok;
}

bool CloseFile(FileHandle file) { return CloseHandle(reinterpret_cast<HANDLE>(file)) != FALSE; }

std::string ModulePath() {
  // A null module means the running executable.
  return FromBuffer([](char* b, DWORD n) { return GetModuleFileNameA(nullptr, b, n); });
}

std::string CurrentFolder() {
  return FromBuffer([](char* b, DWORD n) { return GetCurrentDirectoryA(n, b); });
}

std::string FullPath(const std::string& path) {
  if (path.empty()) return std::string();
  return FromBuffer([&](char* b, DWORD n) { return GetFullPathNameA(path.c_str(), n, b, nullptr); });
}

// The buffer is written only when the call succeeds; otherwise FromCString discards it.
std::string QualifyPath(const std::string& path) {
  char buffer[MAX_PATH] = {};
  return FromCString(buffer, PathSearchAndQualifyA(path.c_str(), buffer, MAX_PATH));
}

std::string CombinePaths(const std::string& folder, const std::string& name) {
  char buffer[MAX_PATH] = {};
  return FromCString(buffer, PathCombineA(buffer, folder.c_str(), name.c_str()) != nullptr);
}

std::string RenameExtension(const std::string& path, const std::string& extension) {
  // A path of at most MAX_PATH - 1 characters leaves the zeroed buffer's last byte as the
  // terminator; for example, 259 characters use bytes 0 to 258.
  if (path.size() >= MAX_PATH) return std::string();
  char buffer[MAX_PATH] = {};
  path.copy(buffer, path.size());
  return FromCString(buffer, PathRenameExtensionA(buffer, extension.c_str()));
}

std::string SystemFolderPath(SystemFolder folder) {
  return FromBuffer([folder](char* b, DWORD n) -> DWORD {
    switch (folder) {
      case SystemFolder::kWindows: return GetWindowsDirectoryA(b, n);
      case SystemFolder::kSystem: return GetSystemDirectoryA(b, n);
      case SystemFolder::kTemp: return GetTempPathA(n, b);
    }
    // A folder outside the switch gives 0, and so an empty string.
    return 0;
  });
}

std::string ShellFolderPath(int csidl) {
  LPITEMIDLIST list = nullptr;
  // The active top window owns any dialog the shell shows.
  HWND owner = static_cast<HWND>(ActiveTopWindow());
  if (FAILED(SHGetSpecialFolderLocation(owner, csidl, &list))) return std::string();
  char buffer[MAX_PATH] = {};
  bool ok = SHGetPathFromIDListA(list, buffer) != FALSE;
  // The item list is freed whether or not the path could be read.
  CoTaskMemFree(list);
  return FromCString(buffer, ok);
}

PathKind GetPathKind(const std::string& path) {
  if (!PathFileExistsA(path.c_str())) return PathKind::kNone;
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::kNone;
  return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathKind::kFolder : PathKind::kFile;
}

uint64_t PathFileSize(const std::string& path) {
  // Access 0 with full sharing reads the size without read rights, even while others write. 0
  // stands for both an empty file and failure.
  HANDLE h = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 0;
  uint64_t size = 0;
  if (!OpenFileSize(reinterpret_cast<FileHandle>(h), &size)) size = 0;
  CloseHandle(h);
  return size;
}

int32_t CopyFileData(const std::string& from, const std::string& to, bool failIfExists) {
  return CopyFileA(from.c_str(), to.c_str(), failIfExists) ? 0 : LastError();
}

// A failed CopyFileA with failIfExists reports ERROR_FILE_EXISTS, while CreateDirectoryA reports
// ERROR_ALREADY_EXISTS.
bool IsExistsError(int32_t number) { return number == ERROR_FILE_EXISTS || number == ERROR_ALREADY_EXISTS; }

int32_t MakeFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) ? 0 : LastError(); }

int32_t MoveFileOver(const std::string& from, const std::string& to) {
  // Write-through returns only after the move is flushed to disk.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0
                                                                                                  : LastError();
}

int32_t RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) ? 0 : LastError(); }

void NotifyShell(ShellChange change, const std::string& path) {
  // Any change other than kCreated is reported as a new folder.
  SHChangeNotify(change == ShellChange::kCreated ? SHCNE_CREATE : SHCNE_MKDIR, SHCNF_PATHA, path.c_str(),
                 nullptr);
}

// The text after the program name, or an empty string when there are no arguments.
std::string CommandLineArguments() { return PathGetArgsA(GetCommandLineA()); }

std::string ModuleVersionString(const std::string& name) {
  std::string file = ModulePath();
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(file.c_str(), &ignored);
  if (size == 0) return std::string();
  std::string block(size, '\0');
  if (!GetFileVersionInfoA(file.c_str(), 0, size, &block[0])) return std::string();
  // The first translation: its language (low word) and code page (high word).
  DWORD translation = 0;
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueA(&block[0], "\\VarFileInfo\\Translation", &value, &length) && length >= 4)
    translation = *static_cast<const DWORD*>(value);
  char key[32];
  std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\", static_cast<unsigned>(LOWORD(translation)),
                static_cast<unsigned>(HIWORD(translation)));
  std::string query = key + name;
  if (!VerQueryValueA(&block[0], query.c_str(), &value, &length) || !value) return std::string();
  // value points into block, so the string is copied before block is freed.
  return std::string(static_cast<const char*>(value));
}

}  // namespace slib::platform
