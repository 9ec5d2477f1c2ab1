// A fresh folder for the files of one test, removed with all it holds when
// the test ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "slib/string.h"

namespace slib {

class ScratchFolder {
 public:
  ScratchFolder() {
    static int serial = 0;
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    root_ = std::filesystem::temp_directory_path() /
            ("ruvane-slib-" + std::to_string(std::random_device()()) + "-" + std::to_string(now) + "-" +
             std::to_string(++serial));
    std::filesystem::create_directories(root_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder itself, without a separator at its end.
  SString Root() const { return SString(std::string_view(root_.string())); }
  // name in the folder; a '/' in name becomes the system's separator.
  SString Path(const std::string& name) const { return SString(std::string_view(Native(name).string())); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Native(name), std::ios::binary) << bytes;
  }
  // The file's bytes; a missing file reads as "(missing)", so that an expected
  // empty file is told from a deleted one.
  std::string Read(const std::string& name) const {
    std::ifstream in(Native(name), std::ios::binary);
    if (!in) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Native(name)); }

 private:
  std::filesystem::path Native(const std::string& name) const {
    return (root_ / std::filesystem::path(name).make_preferred());
  }

  std::filesystem::path root_;
};

// The bytes of a string, for comparisons with readable failures.
inline std::string S(const SString& s) { return std::string(s.View()); }

}  // namespace slib
