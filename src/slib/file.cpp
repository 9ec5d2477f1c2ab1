/*
 * Wraps the platform's file handle and memory mapping in SFileMapper, and builds on it a
 * replacement of a file through a temporary file. Open takes the handle and records mode and path,
 * and Map maps the whole file into view_. Resize unmaps, sets the length and maps again, and Close
 * releases both. Failures come back as SError codes.
 */
#include "slib/file.h"

#include <cstring>

namespace slib {
namespace {

// What begin() and end() point at while nothing is mapped.
char g_emptyView[1] = {};

// Files are mapped whole into a 32-bit address space at most.
constexpr uint64_t kMaxFileSize = 0xFFFFFFFFu;

std::string SystemPath(const SString& path) { return std::string(path.View()); }

}  // namespace

// A static byte instead of null, so callers always get a usable pointer for an empty range.
char* SFileMapper::begin() const { return view_.first ? view_.first : g_emptyView; }

SError SFileMapper::Open(int mode, const SString& path) {
  if (mode < kRead || mode > kUpdate) return SError::Of("InvalidArgument");
  if (path.Length() > kMaxPathLength) return SError::Of("InvalidFileName");
  // The same mode and path return at once and keep any mapping; a different file or mode closes
  // the old one first.
  if (mode_ == mode && path_ == path) return SError();
  Close();
  platform::FileHandle file = platform::kNoFile;
  // Close has already run, so a failed open leaves the mapper closed and passes the system's
  // number through FromSystem.
  if (int32_t e = platform::OpenFile(SystemPath(path), static_cast<platform::FileMode>(mode), &file))
    return SError::FromSystem(e);
  file_ = file;
  mode_ = mode;
  path_ = path;
  uint64_t size = 0;
  // Sizes above kMaxFileSize cannot be mapped as one view. The file is closed again, so a failed
  // Open leaves nothing open.
  if (!platform::OpenFileSize(file_, &size) || size > kMaxFileSize) {
    Close();
    return SError::Of("file_open");
  }
  return SError();
}

SError SFileMapper::Map() {
  if (mode_ == kClosed) return SError::Of("object_silent");
  if (IsMapped()) return SError();
  uint64_t size = 0;
  bool known = platform::OpenFileSize(file_, &size);
  // An empty file stays unmapped, so begin equals end and IsMapped is false.
  if (known && size == 0) return SError();
  if (!known || !platform::MapFile(file_, static_cast<platform::FileMode>(mode_), static_cast<size_t>(size), &view_)) {
    Close();
    return SError::Of("file_open");
  }
  return SError();
}

SError SFileMapper::Unmap() {
  if (!IsMapped()) return SError();
  return platform::UnmapFile(&view_) ? SError() : SError::Of("file_close");
}

// The old size is read before unmapping, so the bytes between it and the new size can be zeroed
// after remapping: growing from 5 to 8 clears bytes 5 to 7. Shrinking skips the memset. A failing
// Map closes the file.
SError SFileMapper::Resize(int64_t size) {
  if (mode_ != kCreate && mode_ != kUpdate) return SError::Of("object_silent");
  uint64_t old = 0;
  if (size < 0 || static_cast<uint64_t>(size) > kMaxFileSize || !platform::OpenFileSize(file_, &old))
    return SError::Of("file_resize");
  if (SError e = Unmap()) return e;
  if (!platform::SetFileLength(file_, static_cast<uint64_t>(size))) return SError::Of("file_resize");
  if (SError e = Map()) return e;
  if (static_cast<uint64_t>(size) > old)
    std::memset(view_.first + old, 0, static_cast<size_t>(static_cast<uint64_t>(size) - old));
  return SError();
}

SError SFileMapper::Flush() {
  if (mode_ == kClosed) return SError::Of("object_silent");
  return platform::FlushFile(file_, view_) ? SError() : SError::Of("io");
}

// Each step runs even after an earlier one fails, and only the first error is kept, so the mapper
// always ends closed. Calling it again finds nothing to release and succeeds.
SError SFileMapper::Close() {
  SError error = Unmap();
  if (file_ != platform::kNoFile && !platform::CloseFile(file_) && !error) error = SError::Of("file_close");
  file_ = platform::kNoFile;
  mode_ = kClosed;
  path_.Clear();
  return error;
}

SError SFileMapper::ReadOpen(const SString& path) {
  if (SError e = Open(kRead, path)) return e;
  return Map();
}

SError SFileMapper::Create(const SString& path) { return Open(kCreate, path); }

// Close would unmap too, but unmapping separately puts its error ahead of Close's.
SError SFileMapper::Finish() {
  SError unmapped = Unmap();
  SError closed = Close();
  return unmapped ? unmapped : closed;
}

// The order is write, Flush, then Finish, which releases the mapping and the handle before
// MoveFileOver. Any failure after Create removes the temporary file, and the file at path is left
// as it was. A failed Create returns before that removal, so whatever already sits at the
// temporary path stays.
SError ReplaceFileSafely(const SString& path, const std::function<SError(SFileMapper& file)>& write) {
  if (path.IsEmpty()) return SError::Of("InvalidFileName");
  // Beside the file, so that the move stays on one volume and replaces the
  // file in one step.
  SString temporary = path + "~";
  SFileMapper file;
  if (SError e = file.Create(temporary)) return e;
  SError error = write(file);
  if (!error) error = file.Flush();
  SError finished = file.Finish();
  if (!error) error = finished;
  if (!error) {
    if (int32_t e = platform::MoveFileOver(SystemPath(temporary), SystemPath(path))) error = SError::FromSystem(e);
  }
  if (error) platform::RemoveFile(SystemPath(temporary));
  return error;
}

}  // namespace slib
