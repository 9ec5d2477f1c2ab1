// SError: the 32-bit result of an operation that can fail; 0 is success.
//
//   0                  no error
//   1                  unregistered identifier, or a system number out of range
//   2 .. 0xFFFFFF      a registered SErrorDefinition
//   0x1000000 + n      system error number n (negative n read back as 24-bit signed)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "slib/string.h"

namespace slib {

class SError {
 public:
  static constexpr int32_t kUnregistered = 1;
  static constexpr int32_t kSystemBase = 0x1000000;

  constexpr SError() = default;
  constexpr explicit SError(int32_t code) : code_(code) {}
  // The code of a system error number (GetLastError and the like).
  static SError FromSystem(int32_t number);
  // The code of the first definition with this identifier; 1 when none.
  static SError Of(std::string_view identifier);

  constexpr int32_t Code() const { return code_; }
  constexpr bool IsOk() const { return code_ == 0; }
  // True when this is an error.
  constexpr explicit operator bool() const { return code_ != 0; }
  constexpr bool IsSystem() const { return code_ >= kSystemBase && code_ < 2 * kSystemBase; }
  // The system number of a system error (24-bit signed).
  int32_t SystemNumber() const;
  // Text for the user: the definition's message, the system's text, or "Error".
  SString Message() const;
  // The same as UTF-8, with the definition's Japanese message whole whatever
  // the code page (for the command-line tool's output).
  std::string MessageUtf8() const;

  friend constexpr bool operator==(SError a, SError b) { return a.code_ == b.code_; }
  friend constexpr bool operator!=(SError a, SError b) { return a.code_ != b.code_; }

 private:
  int32_t code_ = 0;
};

// One named error: an identifier and its Japanese message (UTF-8 in the
// sources, shown in the active code page). Codes are handed out in the order
// of registration: the code of the current last entry plus one, or 2.
class SErrorDefinition {
 public:
  SErrorDefinition() = default;
  SErrorDefinition(const SErrorDefinition&) = delete;
  SErrorDefinition& operator=(const SErrorDefinition&) = delete;
  ~SErrorDefinition() { Unregister(); }

  // Either text may be null; an absent identifier never matches a lookup.
  void Register(const char* identifier, const char* message);
  void Unregister();

  int32_t Code() const { return code_; }
  bool IsRegistered() const { return registered_; }
  const std::string& Identifier() const { return identifier_; }
  const std::string& MessageUtf8() const { return message_; }
  bool HasIdentifier() const { return hasIdentifier_; }

  // The registered definition with this code, or null.
  static const SErrorDefinition* Find(int32_t code);

 private:
  int32_t code_ = 0;
  bool registered_ = false;
  bool hasIdentifier_ = false;
  std::string identifier_;
  std::string message_;
};

// A module's error definitions, registered in order on construction and
// unregistered in reverse order on destruction. Rows are {identifier,
// message}; either may be null.
class SErrorTable {
 public:
  struct Row {
    const char* identifier;
    const char* message;
  };
  SErrorTable(const Row* rows, int count);
  ~SErrorTable();
  SErrorTable(const SErrorTable&) = delete;
  SErrorTable& operator=(const SErrorTable&) = delete;

 private:
  std::vector<SErrorDefinition> definitions_;
};

}  // namespace slib
