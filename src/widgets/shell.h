// Opening files with the programs the system associates with them, and the
// program's help file.
#pragma once

#include "slib/array.h"
#include "slib/error.h"
#include "slib/string.h"

namespace slib {

// Opens path with a shell verb (empty: "Open"), no parameters, owned by the
// active top-level window. The system's error when it fails.
SError ShellOpen(const SString& path, const SString& verb = SString());

// The help files looked for beside the program, in order: the program path
// with the extensions chm, hlp, pdf, htm, html and txt, then index.htm,
// index.html, readme.txt and readme.doc in the program's folder.
SArray<SString> HelpFileCandidates(const SString& programPath);

// Opens the first help file that exists: the .chm file in HTML Help and the
// .hlp file in WinHelp (at the context number when it is not 0, else the
// contents); the others with the shell, going on to the next when the shell
// cannot open one. False when none could be opened.
bool OpenHelp(void* owner, int context = 0);

}  // namespace slib
