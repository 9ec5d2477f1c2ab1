// Folders and paths: where the program's files are, the parts of a path,
// copying files and creating folders. Paths are ANSI text of at most 255
// bytes (kMaxPathLength), walked by characters so that a trail byte is never
// taken for a separator; a longer path gives the empty result or the error
// named. Both '\\' and '/' separate folders.
#pragma once

#include <cstdint>

#include "slib/error.h"
#include "slib/file.h"
#include "slib/string.h"
#include "slib/token.h"

namespace slib {

// The per-user folder of the product, below the application-data folder.
constexpr const char kPerUserFolder[] = "Orvath\\Ruvane\\";

// The full path of the running program file.
SString ModuleFile();
// The program's folder with its separator, then name.
SString ModuleFolderFile(const SString& name);
// The current folder with its separator, then name.
SString CurrentFolderFile(const SString& name);
// A special folder with its separator, then name. The folder is "win" (the
// Windows folder), "sys" (the system folder), "tmp" (the temporary folder)
// or one of the shell's folders: "alt" and "app" the application-data
// folder, "dsk" the desktop, "psn" the documents, "fon" the fonts, and the
// others of the list in path.cpp. Empty for an unknown folder, a folder the
// system does not have, a token of 0 or a name over 255 bytes.
SString SpecialFolderFile(SToken folder, const SString& name);
// name in the per-user folder (the program's folder when the
// application-data folder cannot be found).
SString PerUserFile(const SString& name);

// The parts of a path named by letters, appended in the order given: "d"
// the drive (up to the last colon), "p" the folder (up to the last
// separator), "f" the name without its extension, "e" the extension with
// its dot (a dot that begins the name starts none). Leading blanks, quotes
// and a "\\?\" prefix are skipped, trailing spaces dropped.
SString PathParts(const SString& path, const char* letters);
// The path up to its last non-empty component, with the separator; empty
// when there is none.
SString ParentFolder(const SString& path);
// The path with a new extension, given as ".txt", "*.txt" or "txt" (at most
// 31 bytes); appended when the path has none.
SString RenameExtension(const SString& path, const SString& extension);
// name joined to base made fully qualified (the current folder when base is
// empty); an absolute name stands alone. Empty when an input is over 255
// bytes or the result would be.
SString CombinePath(const SString& base, const SString& name);

bool IsFile(const SString& path);
bool IsFolder(const SString& path);
// The size of an existing file; 0 when it cannot be opened.
uint64_t FileSize(const SString& path);

// Copies a file. mode holds letters, the last of which counts: "F" fails
// when the target exists (the default), "W" overwrites it, "R" copies to
// the target's name with 01, 02, ... 99 before its extension while the name
// is taken ("file_exist" after that). "InvalidFileName" for an empty or
// over-long path; the system's error otherwise.
SError CopyFileTo(const SString& source, const SString& target, const char* mode);
// Creates a folder and its missing parents. An existing folder is success;
// "InvalidArgument" for an empty path, "Workspace" when a parent cannot be
// named, the system's error when a folder cannot be created.
SError CreateFolder(const SString& path);

// A string of the running program's version resource ("FileVersion",
// "FileDescription", ...); empty when there is none (always on Linux) or for
// a name over 230 bytes.
SString VersionString(const SString& name);

}  // namespace slib
