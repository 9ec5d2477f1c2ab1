// The clipboard for one transfer at a time (SClipboardMapper), and the
// calendar's text copy. Win32 only (clipboard_win32.cpp).
#pragma once

#include <string>

#include "slib/error.h"
#include "slib/string.h"
#include "slib/token.h"

namespace slib {

class SClipboardMapper {
 public:
  static constexpr unsigned kText = 1;  // CF_TEXT

  SClipboardMapper() = default;
  SClipboardMapper(const SClipboardMapper&) = delete;
  SClipboardMapper& operator=(const SClipboardMapper&) = delete;
  ~SClipboardMapper() { Close(); }

  // Opens the clipboard and takes its data of a format (state "l1"), or
  // empties it and holds a new one-byte block (state "s1"). Error 1 unless
  // closed; any failure closes the clipboard again.
  SError OpenRead(unsigned format = kText);
  SError OpenWrite(unsigned format = kText);
  // Locks the block ("load" or "save"); the view covers it whole.
  SError Lock();
  void Unlock();
  // Makes the locked block n bytes, zero-filled; a failure closes the transfer.
  SError Resize(size_t n);
  // Hands a written block to the clipboard and closes it.
  void Close();

  SToken State() const { return state_; }
  char* First() const { return first_; }
  char* Last() const { return last_; }

 private:
  SToken state_;
  void* memory_ = nullptr;
  char* first_ = nullptr;
  char* last_ = nullptr;
  unsigned format_ = kText;
};

// Replaces the clipboard's content with a text: the ANSI bytes as CF_TEXT
// (with a closing NUL) and, when not empty, the same text in UTF-16 as
// CF_UNICODETEXT, so it pastes right on any code page.
SError CopyTextToClipboard(const SString& ansi, const std::u16string& unicode);

}  // namespace slib
