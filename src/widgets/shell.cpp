/*
 * Builds the ordered help-file candidate list: six files named like the program with other
 * extensions, then four fixed names in the program's folder.
 */
#include "widgets/shell.h"

#include "slib/path.h"

namespace slib {

SArray<SString> HelpFileCandidates(const SString& programPath) {
  SArray<SString> candidates;
  for (const char* extension : {"chm", "hlp", "pdf", "htm", "html", "txt"})
    candidates.Append(RenameExtension(programPath, extension));
  SString folder = PathParts(programPath, "dp");
  for (const char* name : {"index.htm", "index.html", "readme.txt", "readme.doc"}) candidates.Append(folder + name);
  return candidates;
}

}  // namespace slib
