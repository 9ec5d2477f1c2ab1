// The platform seam for files, folders, the shell and the program file
// (platform_files_win32.cpp, platform_files_posix.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace slib::platform {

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

}  // namespace slib::platform
