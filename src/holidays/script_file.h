// Reading a script file as lines, until the library's text files can load
// themselves.
#pragma once

#include "slib/error.h"
#include "slib/string.h"
#include "slib/text.h"

namespace slib {

// The lines of the file at path; "file_open" when it cannot be read.
SError ReadScriptFile(const SString& path, SText& lines);

}  // namespace slib
