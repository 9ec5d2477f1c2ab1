// SClipboardMapper on the Win32 clipboard and global memory blocks.
#include <windows.h>

#include <cstring>

#include "app/clipboard.h"

namespace slib {
namespace {

// GMEM_MOVEABLE is what SetClipboardData needs for a block handed over to it. GMEM_ZEROINIT
// zero-fills both the first byte and any growth made by Resize, since the same flags go to
// GlobalAlloc and GlobalReAlloc.
constexpr UINT kBlockFlags = GMEM_DDESHARE | GMEM_ZEROINIT | GMEM_MOVEABLE;

}  // namespace

// The handle read here belongs to the clipboard: Close only unlocks it and closes the clipboard,
// and never frees it or hands it on. If the format is absent, the clipboard is closed again and
// the state stays null.
SError SClipboardMapper::OpenRead(unsigned format) {
  if (!state_.IsNull()) return SError(1);
  if (!OpenClipboard(nullptr)) return SError::FromSystem(GetLastError());
  HANDLE data = GetClipboardData(format);
  if (!data) {
    const DWORD e = GetLastError();
    CloseClipboard();
    return SError::FromSystem(e);
  }
  memory_ = data;
  format_ = format;
  state_ = SToken("l1");
  return SError();
}

SError SClipboardMapper::OpenWrite(unsigned format) {
  if (!state_.IsNull()) return SError(1);
  if (!OpenClipboard(nullptr)) return SError::FromSystem(GetLastError());
  // If emptying fails, no block is allocated, so the error reported is the one EmptyClipboard
  // left.
  HGLOBAL block = EmptyClipboard() ? GlobalAlloc(kBlockFlags, 1) : nullptr;
  if (!block) {
    const DWORD e = GetLastError();
    CloseClipboard();
    return SError::FromSystem(e);
  }
  memory_ = block;
  format_ = format;
  state_ = SToken("s1");
  return SError();
}

SError SClipboardMapper::Lock() {
  const bool reading = state_ == SToken("l1");
  if (!reading && state_ != SToken("s1")) return SError(1);
  // Last comes from GlobalSize, which can exceed the size asked for, so the view may be longer
  // than the text written into it.
  const SIZE_T size = GlobalSize(memory_);
  char* p = static_cast<char*>(GlobalLock(memory_));
  if (!p) return SError::FromSystem(GetLastError());
  first_ = p;
  last_ = p + size;
  state_ = SToken(reading ? "load" : "save");
  return SError();
}

void SClipboardMapper::Unlock() {
  const bool loaded = state_ == SToken("load");
  // Unlock does nothing outside the two locked states, which lets Resize and Close call it
  // unconditionally.
  if (!loaded && state_ != SToken("save")) return;
  GlobalUnlock(memory_);
  first_ = last_ = nullptr;
  state_ = SToken(loaded ? "l1" : "s1");
}

SError SClipboardMapper::Resize(size_t n) {
  if (state_ != SToken("save") && state_ != SToken("load")) return SError(1);
  // The block is unlocked before GlobalReAlloc so that a moveable block is free to move; the Lock
  // at the end then sets First and Last over the new size.
  Unlock();
  HGLOBAL grown = GlobalReAlloc(memory_, n, kBlockFlags);
  if (!grown) {
    const DWORD e = GetLastError();
    Close();
    return SError::FromSystem(e);
  }
  memory_ = grown;
  return Lock();
}

void SClipboardMapper::Close() {
  if (state_.IsNull()) return;
  Unlock();
  // Only a written block goes to the clipboard; if SetClipboardData refuses it, ownership stays
  // here and the block is freed.
  if (state_ == SToken("s1") && !SetClipboardData(format_, memory_)) GlobalFree(memory_);
  CloseClipboard();
  memory_ = nullptr;
  state_ = SToken();
}

SError CopyTextToClipboard(const SString& ansi, const std::u16string& unicode) {
  {
    // The inner scope makes the mapper's destructor hand the block over and close the clipboard
    // before it is reopened below.
    SClipboardMapper clipboard;
    if (SError e = clipboard.OpenWrite()) return e;
    if (SError e = clipboard.Lock()) return e;
    if (SError e = clipboard.Resize(static_cast<size_t>(ansi.Length()) + 1)) return e;
    std::memcpy(clipboard.First(), ansi.c_str(), static_cast<size_t>(ansi.Length()) + 1);
  }
  if (unicode.empty()) return SError();
  // The clipboard keeps the CF_TEXT just written: it is opened without emptying.
  if (!OpenClipboard(nullptr)) return SError::FromSystem(GetLastError());
  const size_t bytes = (unicode.size() + 1) * sizeof(char16_t);
  HGLOBAL block = GlobalAlloc(kBlockFlags, bytes);
  void* p = block ? GlobalLock(block) : nullptr;
  DWORD error = 0;
  if (p) {
    std::memcpy(p, unicode.c_str(), bytes);
    GlobalUnlock(block);
    if (!SetClipboardData(CF_UNICODETEXT, block)) {
      error = GetLastError();
      GlobalFree(block);
    }
  } else {
    error = GetLastError();
    if (block) GlobalFree(block);
  }
  CloseClipboard();
  return error ? SError::FromSystem(error) : SError();
}

}  // namespace slib
