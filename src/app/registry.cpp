/*
 * Turns a registry key path into a root handle number and a subkey, and turns value data into the
 * text the settings use, with no registry calls. ParseRegistryKeyPath takes either "#" and a
 * hexadecimal handle or one of the named roots. RegistryValueText serves the read side.
 * IsStoredText serves the write side.
 */
#include "app/registry.h"

#include <cstring>

#include "slib/ascii.h"
#include "slib/number.h"

namespace slib {
namespace {

// One predefined root. Both names are upper case because RootPrefix compares them against the
// upper-cased path.
struct RootName {
  const char* name;
  const char* shortName;
  uint32_t handle;
};

// Tried in order, and the first root whose long or short name matches wins.
constexpr RootName kRoots[] = {
    {"HKEY_CLASSES_ROOT", "HKCR", 0x80000000u},     {"HKEY_CURRENT_USER", "HKCU", 0x80000001u},
    {"HKEY_LOCAL_MACHINE", "HKLM", 0x80000002u},    {"HKEY_USERS", "HKU", 0x80000003u},
    {"HKEY_PERFORMANCE_DATA", "HKPD", 0x80000004u}, {"HKEY_CURRENT_CONFIG", "HKCC", 0x80000005u},
    {"HKEY_DYN_DATA", "HKDD", 0x80000006u},
};

// The length of name when path begins with it (in any case) followed by a
// separator or the end; 0 otherwise.
size_t RootPrefix(const char* path, const char* name) {
  // Stops at the first mismatch, so a path shorter than name fails at its NUL without being read
  // past its end.
  size_t n = 0;
  for (; name[n]; ++n)
    if (AsciiUpper(path[n]) != name[n]) return 0;
  // The name must end at a separator or at the end of the path: "HKCUX\\Software" matches "HKCU"
  // up to n = 4, then fails on 'X' and gives 0.
  return path[n] == '\\' || path[n] == '\0' ? n : 0;
}

// "#" and up to eight hexadecimal digits, then the separator.
SError ParseRootNumber(const char* path, uint32_t& handle, size_t& length) {
  // Kept in 64 bits so that a ninth digit shows up as a value above 32 bits instead of wrapping.
  uint64_t value = 0;
  // Index 0 is the "#".
  size_t i = 1;
  for (; path[i] && path[i] != '\\'; ++i) {
    const int digit = DigitValue(path[i], 16);
    if (digit < 0) return SError::Of("registry");
    value = value * 16 + static_cast<uint64_t>(digit);
    // "#180000001" reaches 0x180000001 at its ninth digit and is refused here.
    if (value > 0xFFFFFFFFu) return SError::Of("registry");
  }
  // Unlike a named root, a number must be followed by a separator ("#80000001" alone fails), and
  // it needs at least one digit ("#\\a" fails).
  if (path[i] != '\\' || i == 1) return SError::Of("registry");
  handle = static_cast<uint32_t>(value);
  length = i;
  return SError();
}

}  // namespace

SError ParseRegistryKeyPath(const char* path, SRegistryKeyPath& parsed) {
  if (!path) return SError::Of("pointer");
  size_t length = 0;
  uint32_t handle = 0;
  if (path[0] == '#') {
    if (SError e = ParseRootNumber(path, handle, length)) return e;
  } else {
    for (const RootName& root : kRoots) {
      length = RootPrefix(path, root.name);
      if (length == 0) length = RootPrefix(path, root.shortName);
      if (length > 0) {
        handle = root.handle;
        break;
      }
    }
    // No root matched; an empty path ends up here as well.
    if (length == 0) return SError::Of("registry");
  }
  parsed.root = handle;
  // Skips exactly one separator; a path that ends at the root, such as "HKEY_USERS", gives the
  // empty subkey.
  parsed.subkey = SString(path[length] == '\\' ? path + length + 1 : path + length);
  return SError();
}

SString RegistryValueText(uint32_t type, const char* data, size_t size) {
  SString text;
  if (!data) return text;
  // The text stops at the first NUL within size bytes, so "abc\0def" with size 8 gives "abc";
  // nothing is expanded.
  if (type == kRegistryText || type == kRegistryExpandText) {
    text.AssignBuffer(data, static_cast<int>(size), data + size);
  } else if (type == kRegistryNumber && size >= 4) {
    uint32_t number;
    std::memcpy(&number, data, 4);
    text = FormatNumber(number);
  }
  return text;
}

bool IsStoredText(uint32_t type, const char* data, size_t size, const SString& text) {
  // REG_EXPAND_SZ never counts as stored, so a write turns such a value into REG_SZ.
  if (type != kRegistryText || !data) return false;
  // The stored size may count a terminating NUL.
  if (size > 0 && data[size - 1] == '\0') --size;
  // Exact, case-sensitive bytes: "pN" does not match "pn".
  return std::string_view(data, size) == text.View();
}

}  // namespace slib
