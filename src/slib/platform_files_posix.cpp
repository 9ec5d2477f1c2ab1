// The platform seam for files and folders on Linux: POSIX calls, with the
// answers the Windows build gives where Linux has something alike.
//
// Folders of the shell: the application-data folder is $XDG_DATA_HOME (or
// ~/.local/share), the desktop ~/Desktop, the documents ~/Documents, the
// start menu the applications folder of the data home, the fonts its fonts
// folder, start-up ~/.config/autostart, the internet cache $XDG_CACHE_HOME
// (or ~/.cache); Windows' own folders are "/" and "/usr/lib", the temporary
// folder $TMPDIR (or /tmp). Folders Linux has no counterpart for are empty.
// Programs carry no version resource: every version string is empty.
//
// The program's paths are bytes of the active code page, as on Windows; the
// file system's names are UTF-8. Paths are converted on their way to and from
// the system, so a name the code page cannot hold is out of reach (on
// Windows too: its ANSI calls replace such characters).
#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "slib/platform.h"
#include "slib/platform_files.h"

namespace slib::platform {
namespace {

// '\\' becomes '/', except where it is the trail byte of a double-byte
// character of the active code page.
std::string ToPosix(const std::string& path) {
  std::string out(path);
  const char* end = out.data() + out.size();
  for (char* p = &out[0]; p < end;) {
    int step = CharLength(p, end);
    if (step == 1 && *p == '\\') *p = '/';
    p += step > 0 ? step : 1;
  }
  return out;
}

// A path of the program as the system takes it, and back.
std::string Native(const std::string& path) { return AnsiToUtf8(ToPosix(path)); }
std::string FromNative(const char* name) { return Utf8ToAnsi(name); }

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// Resolves "." and ".." and drops doubled separators; a trailing separator
// stays.
std::string Canonical(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t stop = path.find('/', start);
    if (stop == std::string::npos) stop = path.size();
    std::string part = path.substr(start, stop - start);
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") parts.pop_back();
      else if (!IsAbsolute(path)) parts.push_back(part);
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = stop + 1;
  }
  std::string out = IsAbsolute(path) ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  if (!parts.empty() && path.size() > 1 && path.back() == '/') out += '/';
  return out;
}

std::string Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return FromNative(home);
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? FromNative(entry->pw_dir) : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the
// fallback under the home folder.
std::string XdgFolder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return FromNative(value);
  std::string home = Home();
  return home.empty() ? home : home + "/" + fallback;
}

std::string Under(const std::string& folder, const char* name) {
  return folder.empty() ? folder : folder + "/" + name;
}

int32_t ErrorOr(bool ok) { return ok ? 0 : errno; }

// Copies the bytes of one descriptor to another.
bool CopyBytes(int in, int out) {
  char buffer[65536];
  for (;;) {
    ssize_t n = read(in, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno != EINTR) return false;
      if (w > 0) done += w;
    }
  }
}

bool SameFile(const struct stat& a, const std::string& path) {
  struct stat b;
  return stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes a folder's entries through to the disk (after a rename in it).
void SyncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

char PathSeparator() { return '/'; }

int32_t OpenFile(const std::string& path, FileMode mode, FileHandle* file) {
  static const int kFlags[] = {0, O_RDONLY, O_RDWR | O_CREAT | O_TRUNC, O_RDWR | O_CREAT};
  int fd = open(Native(path).c_str(), kFlags[mode] | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return EISDIR;
  }
  *file = fd;
  return 0;
}

bool OpenFileSize(FileHandle file, uint64_t* size) {
  struct stat st;
  if (fstat(static_cast<int>(file), &st) != 0) return false;
  *size = static_cast<uint64_t>(st.st_size);
  return true;
}

bool MapFile(FileHandle file, FileMode mode, size_t size, FileView* view) {
  int protection = mode == kFileRead ? PROT_READ : PROT_READ | PROT_WRITE;
  void* first = mmap(nullptr, size, protection, MAP_SHARED, static_cast<int>(file), 0);
  if (first == MAP_FAILED) return false;
  view->first = static_cast<char*>(first);
  view->size = size;
  return true;
}

bool UnmapFile(FileView* view) {
  bool ok = munmap(view->first, view->size) == 0;
  *view = FileView();
  return ok;
}

bool SetFileLength(FileHandle file, uint64_t size) {
  return ftruncate(static_cast<int>(file), static_cast<off_t>(size)) == 0;
}

bool FlushFile(FileHandle file, const FileView& view) {
  bool ok = !view.first || msync(view.first, view.size, MS_SYNC) == 0;
  return fsync(static_cast<int>(file)) == 0 && ok;
}

bool CloseFile(FileHandle file) { return close(static_cast<int>(file)) == 0; }

std::string ModulePath() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return "";
  buffer[n] = '\0';
  return FromNative(buffer);
}

std::string CurrentFolder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? FromNative(buffer) : "";
}

std::string FullPath(const std::string& path) {
  if (path.empty()) return path;
  std::string posix = ToPosix(path);
  if (IsAbsolute(posix)) return Canonical(posix);
  std::string current = CurrentFolder();
  return current.empty() ? current : Canonical(current + "/" + posix);
}

std::string QualifyPath(const std::string& path) { return FullPath(path); }

std::string CombinePaths(const std::string& folder, const std::string& name) {
  std::string dir = ToPosix(folder), file = ToPosix(name);
  if (file.empty()) return Canonical(dir);
  if (dir.empty() || IsAbsolute(file)) return Canonical(file);
  return Canonical(dir + "/" + file);
}

std::string RenameExtension(const std::string& path, const std::string& extension) {
  size_t dot = std::string::npos;
  const char* first = path.data();
  const char* end = first + path.size();
  for (const char* p = first; p < end;) {
    int step = CharLength(p, end);
    if (step == 1 && (*p == '/' || *p == '\\' || *p == ' ')) dot = std::string::npos;
    else if (step == 1 && *p == '.') dot = static_cast<size_t>(p - first);
    p += step > 0 ? step : 1;
  }
  return path.substr(0, dot) + extension;
}

std::string SystemFolderPath(SystemFolder folder) {
  switch (folder) {
    case SystemFolder::kWindows: return "/";
    case SystemFolder::kSystem: return "/usr/lib";
    case SystemFolder::kTemp: {
      const char* tmp = std::getenv("TMPDIR");
      return tmp && tmp[0] == '/' ? FromNative(tmp) : "/tmp";
    }
  }
  return std::string();
}

std::string ShellFolderPath(int csidl) {
  switch (csidl) {
    case 0x00:                                   // desktop
    case 0x10: return Under(Home(), "Desktop");  // desktop folder
    case 0x05: return Under(Home(), "Documents");
    case 0x07: return Under(XdgFolder("XDG_CONFIG_HOME", ".config"), "autostart");
    case 0x02:                                                                   // programs
    case 0x0B: return Under(XdgFolder("XDG_DATA_HOME", ".local/share"), "applications");  // start menu
    case 0x14: return Under(XdgFolder("XDG_DATA_HOME", ".local/share"), "fonts");
    case 0x15: return Under(Home(), "Templates");
    case 0x16:                                   // all users' start menu
    case 0x17: return "/usr/share/applications";  // all users' programs
    case 0x18: return "/etc/xdg/autostart";       // all users' start-up
    case 0x1A: return XdgFolder("XDG_DATA_HOME", ".local/share");  // application data
    case 0x20: return XdgFolder("XDG_CACHE_HOME", ".cache");
    default: return std::string();
  }
}

PathKind GetPathKind(const std::string& path) {
  struct stat st;
  if (stat(Native(path).c_str(), &st) != 0) return PathKind::kNone;
  return S_ISDIR(st.st_mode) ? PathKind::kFolder : PathKind::kFile;
}

uint64_t PathFileSize(const std::string& path) {
  struct stat st;
  if (stat(Native(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<uint64_t>(st.st_size);
}

int32_t CopyFileData(const std::string& from, const std::string& to, bool failIfExists) {
  std::string target = Native(to);
  int in = open(Native(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat st;
  int32_t error = fstat(in, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  // Copying a file onto itself would empty it before reading.
  if (!error && !failIfExists && SameFile(st, target)) error = EBUSY;
  if (error) {
    close(in);
    return error;
  }
  int out = open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC),
                 st.st_mode & 0777);
  if (out < 0) {
    error = errno;
    close(in);
    return error;
  }
  bool ok = CopyBytes(in, out);
  error = ok ? 0 : errno;
  close(in);
  if (close(out) != 0 && ok) error = errno;
  if (error) unlink(target.c_str());
  return error;
}

bool IsExistsError(int32_t number) { return number == EEXIST; }

int32_t MakeFolder(const std::string& path) { return ErrorOr(mkdir(Native(path).c_str(), 0777) == 0); }

int32_t MoveFileOver(const std::string& from, const std::string& to) {
  std::string source = Native(from), target = Native(to);
  // The new file keeps the permissions of the one it replaces.
  struct stat st;
  if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) chmod(source.c_str(), st.st_mode & 07777);
  if (rename(source.c_str(), target.c_str()) != 0) return errno;
  SyncFolderOf(target);
  return 0;
}

int32_t RemoveFile(const std::string& path) { return ErrorOr(unlink(Native(path).c_str()) == 0); }

void NotifyShell(ShellChange, const std::string&) {}

// The arguments after the program name, joined with spaces; an argument
// with a blank is quoted.
std::string CommandLineArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string out;
  size_t start = all.find('\0');
  while (start != std::string::npos && start + 1 < all.size()) {
    size_t stop = all.find('\0', start + 1);
    std::string argument = all.substr(start + 1, stop - start - 1);
    if (!out.empty()) out += ' ';
    bool quote = argument.empty() || argument.find_first_of(" \t") != std::string::npos;
    out += quote ? "\"" + argument + "\"" : argument;
    start = stop;
  }
  return out;
}

std::string ModuleVersionString(const std::string&) { return std::string(); }

}  // namespace slib::platform
