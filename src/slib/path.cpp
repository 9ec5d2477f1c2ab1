/*
 * Builds and takes apart file paths, copies files and creates folders, leaving the system work to
 * the platform layer. Paths go to the platform as std::string through SystemPath and come back
 * through Limited, which turns any result over kMaxPathLength into the empty text. SplitPath walks
 * a path once by characters and records where drive, folder, name and extension end, and PathParts
 * and ModuleFolderFile build on it. FolderFile joins a folder from the system with a name;
 * SpecialFolderPath resolves the short folder tokens it needs.
 */
#include "slib/path.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "slib/ascii.h"
#include "slib/language.h"
#include "slib/platform_files.h"

namespace slib {
namespace {

constexpr int kMaxExtensionLength = 31;
constexpr int kMaxVersionNameLength = 230;
// In R mode CopyFileTo tries at most this many numbered names, 01 to 99, after the plain target.
constexpr int kNumberedCopies = 99;

bool IsSeparator(unsigned code) { return code == '\\' || code == '/'; }

// Empty and over-long paths are refused before any call to the platform.
bool IsValidPath(const SString& path) { return !path.IsEmpty() && path.Length() <= kMaxPathLength; }

std::string SystemPath(const SString& path) { return std::string(path.View()); }

// A path from the system, or empty when it is over the limit.
SString Limited(const std::string& path) {
  return path.size() > static_cast<size_t>(kMaxPathLength) ? SString() : SString(std::string_view(path));
}

// The folder with a separator at its end (PathAddBackslashA).
std::string WithSeparator(std::string folder) {
  unsigned last = 0;
  const char* end = folder.data() + folder.size();
  for (const char* p = folder.data();;) {
    CharStep step = NextChar(p, end);
    if (step.length == 0) break;
    last = step.code;
    p += step.length;
  }
  // Only the last whole character decides whether a separator is added; an empty folder stays
  // empty rather than becoming a bare separator.
  if (!folder.empty() && !IsSeparator(last)) folder += platform::PathSeparator();
  return folder;
}

// folder, its separator, then name.
SString FolderFile(const std::string& folder, const SString& name) {
  if (folder.empty() || name.Length() > kMaxPathLength) return SString();
  // The separator is ensured before the platform joins the name, and the joined path is checked
  // against the limit again.
  return Limited(platform::CombinePaths(WithSeparator(folder), SystemPath(name)));
}

// The shell's folders by their abbreviations, with their CSIDL numbers.
// "alt" is what the program asks for to find the application-data folder.
struct ShellFolder {
  SToken name;
  int csidl;
};
constexpr ShellFolder kShellFolders[] = {
    {"dsk", 0x00}, {"int", 0x01}, {"prg", 0x02}, {"ctl", 0x03}, {"prn", 0x04}, {"psn", 0x05},
    {"fav", 0x06}, {"stu", 0x07}, {"rec", 0x08}, {"snd", 0x09}, {"bit", 0x0A}, {"mnu", 0x0B},
    {"dtd", 0x10}, {"drv", 0x11}, {"net", 0x12}, {"nth", 0x13}, {"fon", 0x14}, {"tpl", 0x15},
    {"cmm", 0x16}, {"cmp", 0x17}, {"cms", 0x18}, {"cmd", 0x19}, {"app", 0x1A}, {"prh", 0x1B},
    {"alt", 0x1A}, {"cma", 0x1E}, {"cmf", 0x1F}, {"ich", 0x20}, {"cok", 0x21}, {"his", 0x22},
};

std::string SpecialFolderPath(SToken folder) {
  // The three system folders are tested before the shell table; a token in neither gives the empty
  // string, which SpecialFolderFile turns into the empty result.
  if (folder == SToken("win")) return platform::SystemFolderPath(platform::SystemFolder::kWindows);
  if (folder == SToken("sys")) return platform::SystemFolderPath(platform::SystemFolder::kSystem);
  if (folder == SToken("tmp")) return platform::SystemFolderPath(platform::SystemFolder::kTemp);
  for (const ShellFolder& entry : kShellFolders)
    if (entry.name == folder) return platform::ShellFolderPath(entry.csidl);
  return std::string();
}

// Where the parts of a path begin and end.
struct PathSplit {
  const char* first;      // after leading blanks, quotes and a long-path prefix
  const char* driveEnd;   // after the last colon
  const char* folderEnd;  // after the last separator (the name's start)
  const char* extension;  // the extension's dot, or last
  const char* last;       // after the last character that is not a space
};

PathSplit SplitPath(const SString& path) {
  const char* p = path.begin();
  const char* end = path.end();
  while (p < end && (IsBlankOrControl(*p) || *p == '"')) ++p;
  if (end - p >= 4 && std::memcmp(p, "\\\\?\\", 4) == 0) p += 4;
  // Every part starts as the empty range at the first character, so a path of blanks only yields
  // empty parts.
  PathSplit split{p, p, p, nullptr, p};
  const char* folderEnd = p;
  for (CharStep step; (step = NextChar(p, end)).length > 0; p += step.length) {
    if (step.code == ':') split.driveEnd = p + 1;
    if (IsSeparator(step.code)) folderEnd = p + 1;
    // A separator or colon forgets any dot seen before it, so the dot in a.b\c is not taken as the
    // extension of c.
    if (IsSeparator(step.code) || step.code == ':') split.extension = nullptr;
    if (step.code == '.') split.extension = p;
    // last ends after the last non-space character, so trailing spaces fall outside every part.
    if (step.code != ' ') split.last = p + step.length;
  }
  // When no separator follows the last colon, as in C:file, the name starts right after the colon.
  split.folderEnd = std::max(split.driveEnd, folderEnd);
  // A name that begins with its dot, such as .cfg, has no extension: the dot stays in the name and
  // the extension is the empty range at last.
  if (!split.extension || split.extension == split.folderEnd) split.extension = split.last;
  return split;
}

}  // namespace

SString ModuleFile() { return Limited(platform::ModulePath()); }

SString ModuleFolderFile(const SString& name) {
  // The program's path is made full before its drive and folder are taken with "dp"; an over-long
  // result gives the empty text.
  SString program = Limited(platform::FullPath(platform::ModulePath()));
  return program.IsEmpty() ? program : FolderFile(SystemPath(PathParts(program, "dp")), name);
}

SString CurrentFolderFile(const SString& name) { return FolderFile(platform::CurrentFolder(), name); }

SString SpecialFolderFile(SToken folder, const SString& name) {
  if (folder.IsNull()) return SString();
  std::string path = SpecialFolderPath(folder);
  return path.empty() ? SString() : FolderFile(platform::FullPath(path), name);
}

SString PerUserFile(const SString& name) {
  if (name.Length() > kMaxPathLength) return SString();
  // The "alt" folder with an empty name gives that folder with its separator; kPerUserFolder and
  // then the name are joined below it.
  SString data = SpecialFolderFile(SToken("alt"), SString());
  if (data.IsEmpty()) return ModuleFolderFile(name);
  return CombinePath(CombinePath(data, kPerUserFolder), name);
}

SString PathParts(const SString& path, const char* letters) {
  SString parts;
  if (path.Length() > kMaxPathLength || !letters) return parts;
  PathSplit split = SplitPath(path);
  // Letters are handled in the order given and may repeat; any other letter adds nothing.
  for (const char* letter = letters; *letter; ++letter) {
    switch (*letter) {
      case 'd': parts.Append(std::string_view(split.first, split.driveEnd - split.first)); break;
      case 'p': parts.Append(std::string_view(split.driveEnd, split.folderEnd - split.driveEnd)); break;
      case 'f': parts.Append(std::string_view(split.folderEnd, split.extension - split.folderEnd)); break;
      case 'e': parts.Append(std::string_view(split.extension, split.last - split.extension)); break;
      default: break;
    }
  }
  return parts;
}

SString ParentFolder(const SString& path) {
  const char* end = path.end();
  const char* afterSeparator = nullptr;  // after the last separator so far
  const char* parentEnd = nullptr;       // after the separator before the last component
  for (const char* p = path.begin(); p < end;) {
    CharStep step = NextChar(p, end);
    if (step.length == 0) break;
    if (IsSeparator(step.code)) afterSeparator = p + 1;
    else parentEnd = afterSeparator;
    p += step.length;
  }
  return parentEnd ? SString(path.begin(), parentEnd) : SString();
}

SString RenameExtension(const SString& path, const SString& extension) {
  if (!IsValidPath(path) || extension.Length() > kMaxExtensionLength) return SString();
  std::string dotted(extension.View());
  // "*.txt" loses its star, "txt" gains a dot and ".txt" stays as it is; an empty extension
  // becomes a lone dot.
  if (dotted.compare(0, 2, "*.") == 0) dotted.erase(0, 1);
  else if (dotted.empty() || dotted[0] != '.') dotted.insert(0, 1, '.');
  return Limited(platform::RenameExtension(SystemPath(path), dotted));
}

SString CombinePath(const SString& base, const SString& name) {
  if (base.Length() > kMaxPathLength || name.Length() > kMaxPathLength) return SString();
  // An empty base stands for the current folder; any other base is qualified by the platform
  // first, and an empty result from either gives the empty path.
  std::string folder = base.IsEmpty() ? platform::CurrentFolder() : platform::QualifyPath(SystemPath(base));
  return folder.empty() ? SString() : Limited(platform::CombinePaths(folder, SystemPath(name)));
}

bool IsFile(const SString& path) {
  return IsValidPath(path) && platform::GetPathKind(SystemPath(path)) == platform::PathKind::kFile;
}

bool IsFolder(const SString& path) {
  return IsValidPath(path) && platform::GetPathKind(SystemPath(path)) == platform::PathKind::kFolder;
}

uint64_t FileSize(const SString& path) { return IsValidPath(path) ? platform::PathFileSize(SystemPath(path)) : 0; }

SError CopyFileTo(const SString& source, const SString& target, const char* mode) {
  if (!IsValidPath(source) || !IsValidPath(target)) return SError::Of("InvalidFileName");
  char kind = 'f';
  for (const char* p = mode; p && *p; ++p) {
    // OR with 0x20 folds ASCII upper case to lower, so "R" and "r" mean the same; other letters
    // are ignored and the last f, w or r wins.
    char c = static_cast<char>(*p | 0x20);
    if (c == 'f' || c == 'w' || c == 'r') kind = c;
  }
  // A taken name in the "R" mode moves on to the next numbered name.
  SString stem = PathParts(target, "dpf");
  SString extension = PathParts(target, "e");
  // R mode needs a drive, folder or name to put the number after; without one there is no name to
  // number.
  if (kind == 'r' && stem.IsEmpty()) return SError::Of("InvalidFileName");
  SString to = target;
  for (int n = 1;; ++n) {
    // The last argument is false only in W mode.
    int32_t e = platform::CopyFileData(SystemPath(source), SystemPath(to), kind != 'w');
    if (!e) break;
    // Only an already-exists error in R mode leads to another try; any other failure is returned
    // as the system's error.
    if (kind != 'r' || !platform::IsExistsError(e)) return SError::FromSystem(e);
    if (n > kNumberedCopies) return SError::Of("file_exist");
    // n is at most 99 here, so two digits always suffice: for the target C:\d\x.txt the first
    // retry is C:\d\x01.txt.
    char number[3] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0};
    to = stem + number + extension;
    if (!IsValidPath(to)) return SError::Of("InvalidFileName");
  }
  // The shell is told about the name actually written, which may be a numbered one.
  platform::NotifyShell(platform::ShellChange::kCreated, SystemPath(to));
  return SError();
}

SError CreateFolder(const SString& path) {
  if (path.IsEmpty()) return SError::Of("InvalidArgument");
  if (!IsValidPath(path)) return SError::Of("InvalidFileName");
  // An existing folder ends the recursion, so the walk up stops at the first ancestor that exists.
  if (IsFolder(path)) return SError();
  // A full path, so that a relative one has its parents too.
  SString full = Limited(platform::FullPath(SystemPath(path)));
  if (full.IsEmpty()) return SError::Of("InvalidFileName");
  SString parent = ParentFolder(full);
  // A path with no parent, such as a drive root that is not a folder, cannot be created and gives
  // "Workspace".
  if (parent.IsEmpty()) return SError::Of("Workspace");
  // The parent is created before the folder itself, so each MakeFolder call comes only after its
  // parent was found or made.
  if (SError e = CreateFolder(parent)) return e;
  if (int32_t e = platform::MakeFolder(SystemPath(full))) return SError::FromSystem(e);
  platform::NotifyShell(platform::ShellChange::kFolderCreated, SystemPath(full));
  return SError();
}

SString VersionString(const SString& name) {
  if (name.IsEmpty() || name.Length() > kMaxVersionNameLength) return SString();
  return SString(std::string_view(platform::ModuleVersionString(SystemPath(name))));
}

}  // namespace slib
