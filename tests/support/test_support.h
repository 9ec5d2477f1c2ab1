// Helpers for the unit tests: a chosen code page and language for the length
// of a test, and message boxes captured instead of shown.
#pragma once

#include <string>
#include <vector>

namespace ruvane::testing {

// Makes the process behave as a system with this code page and language
// until the object goes away.
class ScopedLocale {
 public:
  ScopedLocale(int codePage, const char* language);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
};

struct CapturedBox {
  void* owner;
  std::string text;
  std::string caption;
  unsigned style;
};

// Captures every message box while alive, answering with a chosen button.
class MessageBoxCapture {
 public:
  explicit MessageBoxCapture(int answer = 1);
  ~MessageBoxCapture();
  MessageBoxCapture(const MessageBoxCapture&) = delete;
  MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;
  const std::vector<CapturedBox>& Boxes() const;
  void SetAnswer(int answer);
};

// The bytes of a UTF-8 text in a code page (through the platform).
std::string Encoded(const char* utf8, int codePage);

// The rows of a reference file whose first word is `kind`, each as the numbers
// that follow it; lines starting with '#' are comments.
std::vector<std::vector<double>> ReferenceRows(const std::string& path, const std::string& kind);

}  // namespace ruvane::testing
