// SText: the lines of a text, as every data file of the program is read and
// written. Lines break at CR, LF, FF or NUL; CR followed by LF, FF or NUL is
// one break. Joined lines end with CR LF.
#pragma once

#include "slib/array.h"
#include "slib/string.h"

namespace slib {

class SText : public SArray<SString> {
 public:
  // Replaces the lines with those of the bytes [first, last). An empty range
  // leaves the lines as they were; a null or reversed range is "domain".
  SError Parse(const char* first, const char* last);
  // Sum of the line lengths plus 2 per line (the CR LF of each).
  int TotalLength() const;
  // Writes each line followed by CR LF; error code 1 when size is less than
  // TotalLength().
  SError Join(char* buffer, int size) const;
  // Each line followed by one NUL, the rest of [dst, dstEnd) NUL; the last
  // byte is always NUL. False when the lines did not all fit.
  bool CopyNulSeparated(char* dst, char* dstEnd) const;
  // Shows the lines in a message box: control bytes removed, up to the first
  // line that is then empty, at most 17 lines followed by "...".
  SError Show() const;
  // The text that Show puts in the box.
  SString ShownText() const;

  // Maps the file for reading and parses its bytes (an empty file leaves the
  // lines as they were); the first error of opening, parsing and closing.
  SError Load(const SString& path);
  // Writes the joined lines over the file through ReplaceFileSafely, so a
  // failed save leaves the old file whole.
  SError Save(const SString& path) const;
};

}  // namespace slib
