/*
 * Splits a byte range into lines at each break, and turns lines back into CR LF text or a
 * NUL-separated buffer. Load maps a file and hands its bytes to Parse. Save resizes the mapped
 * replacement file to TotalLength and fills it with Join, so the two have to agree on the size.
 * ShownText prepares the text that Show puts in a platform message box.
 */
#include "slib/text.h"

#include <algorithm>
#include <cstring>

#include "slib/file.h"
#include "slib/message.h"
#include "slib/platform.h"

namespace slib {
namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n' || c == '\f' || c == '\0'; }

constexpr int kShownLines = 17;

}  // namespace

SError SText::Parse(const char* first, const char* last) {
  if (!first || !last || last < first) return SError::Of("domain");
  // An empty range returns before Clear, which is why it keeps the old lines.
  if (first == last) return SError();
  Clear();
  for (const char* p = first; p < last;) {
    const char* stop = p;
    while (stop < last && !IsBreak(*stop)) ++stop;
    // A line longer than a string holds keeps what fits rather than
    // vanishing, so that a reader still sees an over-long line.
    const size_t length = std::min(static_cast<size_t>(stop - p), static_cast<size_t>(SString::kMaxLength));
    // More lines than an array holds is an error, not a silent cut.
    if (SError e = Append(SString(std::string_view(p, length)))) return Count() == 0 ? SError(1) : e;
    // A final line with no break is kept; a text that ends in a break adds no empty last line, so
    // "a\n" gives one line and "a\n\n" gives two.
    if (stop == last) break;
    p = stop + 1;
    // A CR followed by LF, FF or NUL makes one break, while "\r\r" makes two breaks and so an
    // empty line between them.
    if (*stop == '\r' && p < last && (*p == '\n' || *p == '\f' || *p == '\0')) ++p;
  }
  return SError();
}

int SText::TotalLength() const {
  int total = 0;
  // The + 2 counts the CR LF that Join writes after every line, the last one included.
  for (const SString& line : *this) total += line.Length() + 2;
  return total;
}

SError SText::Join(char* buffer, int size) const {
  // Checking against the full total up front means the loop below never needs to check for room.
  if (!buffer || size < TotalLength()) return SError(1);
  for (const SString& line : *this) {
    std::memcpy(buffer, line.begin(), static_cast<size_t>(line.Length()));
    buffer += line.Length();
    *buffer++ = '\r';
    *buffer++ = '\n';
  }
  return SError();
}

bool SText::CopyNulSeparated(char* dst, char* dstEnd) const {
  if (!dst || !dstEnd || dstEnd <= dst) return false;
  // The memset provides every separator NUL and the closing one, so the loop copies only line
  // bytes.
  std::memset(dst, 0, static_cast<size_t>(dstEnd - dst));
  char* p = dst;
  for (const SString& line : *this) {
    if (dstEnd - p < line.Length() + 2) return false;  // the line, its NUL, the closing NUL
    std::memcpy(p, line.begin(), static_cast<size_t>(line.Length()));
    // The + 1 steps over the NUL the memset already left there.
    p += line.Length() + 1;
  }
  return true;
}

SString SText::ShownText() const {
  SString shown;
  int listed = 0;
  for (const SString& line : *this) {
    SString clean(line);
    clean.RemoveControlBytes();
    // The first line that is empty once cleaned ends the listing, even when more lines follow it.
    if (clean.IsEmpty()) break;
    // "..." is added only when an eighteenth non-empty line exists.
    if (listed == kShownLines) {
      shown.Append("...");
      break;
    }
    if (listed++ > 0) shown.AppendByte('\n');
    shown.Append(clean);
  }
  return shown;
}

SError SText::Show() const {
  SString caption(GetApplicationTitle());
  caption.RemoveControlBytes();
  void* owner = platform::ActiveTopWindow();
  // With no active window to own the box, it is made system-modal.
  unsigned style = owner ? 0u : unsigned{platform::kMbSystemModal};
  // A zero result from the box is treated as an "io" error.
  if (platform::MessageBox(owner, ShownText().c_str(), caption.c_str(), style) == 0) return SError::Of("io");
  return SError();
}

SError SText::Load(const SString& path) {
  SFileMapper file;
  SError error = file.ReadOpen(path);
  if (!error) error = Parse(file.begin(), file.end());
  // Finish runs even after a failed open or parse; the first error is returned.
  SError finished = file.Finish();
  return error ? error : finished;
}

SError SText::Save(const SString& path) const {
  return ReplaceFileSafely(path, [this](SFileMapper& file) {
    // The file is resized first so that Join's size check passes with exactly TotalLength bytes.
    if (SError e = file.Resize(TotalLength())) return e;
    return Join(file.begin(), static_cast<int>(file.Size()));
  });
}

}  // namespace slib
