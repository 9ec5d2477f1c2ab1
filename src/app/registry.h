// The registry as the settings use it: a key named by a path such as
// "HKCU\Software\Orvath\RuvaneCalendar", read as a map of value names to
// texts and written from such a map. The decisions (key paths, value data as
// text, which writes to skip) are plain functions here, built and tested on
// every system; registry_win32.cpp only makes the calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "slib/error.h"
#include "slib/map.h"
#include "slib/string.h"

namespace slib {

// Value types as the registry numbers them.
constexpr uint32_t kRegistryText = 1;          // REG_SZ
constexpr uint32_t kRegistryExpandText = 2;    // REG_EXPAND_SZ
constexpr uint32_t kRegistryNumber = 4;        // REG_DWORD
// Names and data are read through buffers of this many bytes.
constexpr int kRegistryBufferSize = 256;

struct SRegistryKeyPath {
  uint32_t root = 0;  // the predefined root handle's number, 0x80000001 for HKEY_CURRENT_USER
  SString subkey;     // the path below the root, without a leading separator
};

// Splits a key path: a root name ("HKEY_CURRENT_USER" or "HKCU" and the
// others, in any case) or "#" and the root handle in hexadecimal, then a
// backslash and the subkey. "registry" for an unknown root, a missing
// separator or a number that is not a 32-bit hexadecimal; "pointer" for an
// absent path.
SError ParseRegistryKeyPath(const char* path, SRegistryKeyPath& parsed);

// Value data as the settings read it: the text of REG_SZ and REG_EXPAND_SZ
// (up to a NUL, not expanded), the decimal text of a REG_DWORD, and the
// empty text for every other type.
SString RegistryValueText(uint32_t type, const char* data, size_t size);

// Whether a write of text can be skipped because the value is stored as
// REG_SZ with exactly these bytes.
bool IsStoredText(uint32_t type, const char* data, size_t size, const SString& text);

// Every value of the key as name -> text (RegistryValueText). A value
// whose data does not fit kRegistryBufferSize bytes gets the empty text, so
// it counts as absent; a name that does not fit is left out. After any
// error the map is empty: the key's error when it cannot be opened, the
// first error of the enumeration otherwise. Windows only.
SError ReadRegistryValues(const char* path, SMapText& values);

// Writes each pair as REG_SZ (the bytes and a terminating NUL),
// creating the key when missing. A value stored as REG_SZ with the same
// bytes is not written again; no value is ever deleted. Every pair is
// tried; the first error is returned. An empty map does nothing. Windows
// only.
SError WriteRegistryValues(const char* path, const SMapText& values);

}  // namespace slib
