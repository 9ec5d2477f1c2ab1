// SFileMapper: a file opened and mapped into memory, the way every data file
// of the program is read and written; and the safe replacement of a file.
#pragma once

#include <cstdint>
#include <functional>

#include "slib/error.h"
#include "slib/platform_files.h"
#include "slib/string.h"

namespace slib {

// Paths are at most this many bytes; longer ones give empty results or
// "InvalidFileName".
constexpr int kMaxPathLength = 255;

class SFileMapper {
 public:
  enum Mode : int {
    kClosed = 0,
    kRead = platform::kFileRead,      // an existing file, shared for reading
    kCreate = platform::kFileCreate,  // a new or emptied file
    kUpdate = platform::kFileUpdate,  // an existing or new file, read and written
  };

  SFileMapper() = default;
  ~SFileMapper() { Close(); }
  SFileMapper(const SFileMapper&) = delete;
  SFileMapper& operator=(const SFileMapper&) = delete;

  // Opens path in a mode; the view is empty afterwards. Nothing happens when
  // that file is open in that mode already; another open file is closed
  // first. The system's error when the file cannot be opened, "file_open" for
  // a file of 4 GB or more, "InvalidFileName" for a path over 255 bytes,
  // "InvalidArgument" for a mode other than 1, 2 or 3.
  SError Open(int mode, const SString& path);
  // Maps the whole file: "object_silent" when no file is open; nothing for an
  // empty file or when mapped already; "file_open" (and the file is closed)
  // when the system cannot map it.
  SError Map();
  // "file_close" when the system fails; the view is empty afterwards.
  SError Unmap();
  // Sets the file's size and maps it again, the added bytes zero. Only in
  // the create and update modes, else "object_silent"; "file_resize" when
  // the size cannot be set (or is negative or 4 GB or more).
  SError Resize(int64_t size);
  // Writes the mapped bytes and the file through to the disk ("io").
  SError Flush();
  // Unmaps and closes ("file_close"); closed afterwards in any case.
  SError Close();

  // Open for reading and map; create (the caller then resizes, which maps);
  // unmap and close. Each gives the first error.
  SError ReadOpen(const SString& path);
  SError Create(const SString& path);
  SError Finish();

  int Mode() const { return mode_; }
  bool IsMapped() const { return view_.first != nullptr; }
  // The mapped bytes; an empty range when nothing is mapped.
  char* begin() const;
  char* end() const { return begin() + view_.size; }
  int64_t Size() const { return static_cast<int64_t>(view_.size); }

 private:
  int mode_ = kClosed;
  platform::FileHandle file_ = platform::kNoFile;
  platform::FileView view_;
  SString path_;
};

// Writes the file at path through a temporary file beside it (path with
// "~" appended, so path may have 254 bytes at most): write fills the
// temporary file (opened with SFileMapper::Create), which is then written
// through to the disk and moved over path in one step. When any step fails
// the temporary file is removed and the file at path stays as it was.
// Returns the first error.
SError ReplaceFileSafely(const SString& path, const std::function<SError(SFileMapper& file)>& write);

}  // namespace slib
