/*
 * Reads a whole file as raw bytes and hands them to SText::Parse, which splits them into lines and
 * whose result is returned. A failed open, a bad stream or a thrown exception gives "file_open"
 * instead.
 */
#include "holidays/script_file.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <string>

namespace slib {

SError ReadScriptFile(const SString& path, SText& lines) {
  std::string bytes;
  try {
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in) return SError::Of("file_open");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return SError::Of("file_open");
  } catch (const std::exception&) {
    return SError::Of("file_open");
  }
  lines.Clear();
  return lines.Parse(bytes.data(), bytes.data() + bytes.size());
}

}  // namespace slib
