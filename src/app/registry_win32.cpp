// The registry calls behind ReadRegistryValues and WriteRegistryValues.
#include <windows.h>

#include "app/registry.h"

namespace slib {
namespace {

// An open key, closed when it goes.
class KeyHandle {
 public:
  ~KeyHandle() {
    if (key_) RegCloseKey(key_);
  }
  SError Open(const char* path, REGSAM access, bool create) {
    SRegistryKeyPath parsed;
    if (SError e = ParseRegistryKeyPath(path, parsed)) return e;
    HKEY root = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(parsed.root));
    LONG result = create ? RegCreateKeyExA(root, parsed.subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           access, nullptr, &key_, nullptr)
                         : RegOpenKeyExA(root, parsed.subkey.c_str(), 0, access, &key_);
    if (result != ERROR_SUCCESS) {
      key_ = nullptr;
      return SError::FromSystem(result);
    }
    return SError();
  }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// Enumerates the value at index into values. A value whose data does not
// fit the buffer is entered with the empty text; one whose name does not
// fit is left out.
LONG ReadValue(HKEY key, DWORD index, SMapText& values) {
  char name[kRegistryBufferSize];
  BYTE data[kRegistryBufferSize];
  DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
  LONG result = RegEnumValueA(key, index, name, &nameSize, nullptr, &type, data, &dataSize);
  if (result == ERROR_MORE_DATA) {
    // Ask again for the name alone: the data buffer's contents are not
    // defined after this answer.
    nameSize = sizeof name;
    result = RegEnumValueA(key, index, name, &nameSize, nullptr, &type, nullptr, nullptr);
    if (result == ERROR_MORE_DATA) return ERROR_SUCCESS;
    dataSize = 0;
  }
  if (result != ERROR_SUCCESS) return result;
  SString text = RegistryValueText(type, reinterpret_cast<const char*>(data), dataSize);
  values.Add(SString(std::string_view(name, nameSize)), text);
  return ERROR_SUCCESS;
}

}  // namespace

SError ReadRegistryValues(const char* path, SMapText& values) {
  values.Clear();
  KeyHandle key;
  if (SError e = key.Open(path, KEY_QUERY_VALUE, false)) return e;
  for (DWORD index = 0;; ++index) {
    LONG result = ReadValue(key.Get(), index, values);
    if (result == ERROR_NO_MORE_ITEMS) return SError();
    if (result != ERROR_SUCCESS) {
      values.Clear();
      return SError::FromSystem(result);
    }
  }
}

SError WriteRegistryValues(const char* path, const SMapText& values) {
  if (values.IsEmpty()) return SError();
  KeyHandle key;
  if (SError e = key.Open(path, KEY_QUERY_VALUE | KEY_SET_VALUE, true)) return e;
  SError first;
  for (int i = 0; i < values.Count(); ++i) {
    const SString& name = values.Key(i);
    const SString& text = values.Value(i);
    BYTE stored[kRegistryBufferSize];
    DWORD size = sizeof stored, type = 0;
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, stored, &size) == ERROR_SUCCESS &&
        IsStoredText(type, reinterpret_cast<const char*>(stored), size, text))
      continue;
    // With its terminating NUL, as the registry asks: readers that rely on it
    // would otherwise run past an empty text into stale bytes.
    LONG result = RegSetValueExA(key.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.Length() + 1));
    if (result != ERROR_SUCCESS && !first) first = SError::FromSystem(result);
  }
  return first;
}

}  // namespace slib
