// SFileDialog: the description of an open or save file dialog (title,
// filters, initial names, options) and, after it ran, the chosen paths. The
// buffers handed to the platform and the reading of its answer are plain
// functions, shared by the Windows run and the tests.
#pragma once

#include <cstdint>
#include <string>

#include "slib/array.h"
#include "slib/map.h"
#include "slib/string.h"

namespace slib {

constexpr int kFilterBufferSize = 1024;
constexpr int kFileNameBufferSize = 32768;

// The dialog flags the platform knows by these values.
namespace file_dialog_flag {
constexpr uint32_t kReadOnly = 0x1;
constexpr uint32_t kOverwritePrompt = 0x2;
constexpr uint32_t kHideReadOnly = 0x4;
constexpr uint32_t kShowHelp = 0x10;
constexpr uint32_t kEnableHook = 0x20;
constexpr uint32_t kAllowMultiSelect = 0x200;
constexpr uint32_t kFileMustExist = 0x1000;
constexpr uint32_t kExplorer = 0x80000;
}  // namespace file_dialog_flag

class SFileDialog {
 public:
  virtual ~SFileDialog() = default;

  // Runs the dialog; true when the user chose a file. The "filedialog" error
  // is shown when the platform fails.
  bool RunOpen() { return Run(false); }
  bool RunSave() { return Run(true); }
  // A command from the dialog's own controls.
  virtual void Command(int id) { (void)id; }

  SString title;
  void* owner = nullptr;           // none: the active top-level window
  SArray<SString> files;           // before: the initial names; after: the chosen full paths
  SMap<SString, SString> filters;  // name -> pattern, in display order
  int filterIndex = 0;             // as the platform reports it
  SString initialFolder;
  bool multiple = false;           // several files (open dialogs only)
  int readOnly = 0;                // 0 hidden, 1 shown and ticked, -1 shown and clear
  int maxFiles = 0;                // above 0: ask when more files are chosen
  uint64_t maxSize = 0;            // above 0: ask when a chosen file is larger
  bool helpButton = false;

 private:
  bool Run(bool save);
};

// The filter pairs as NUL-separated strings ending with an empty one, in a
// buffer of kFilterBufferSize bytes; "All Files(*.*)" is added when no
// pattern is "*.*". Pairs that do not fit are left out.
std::string FileDialogFilterBuffer(const SMap<SString, SString>& filters);

// The initial names written the same way into kFileNameBufferSize bytes.
std::string FileDialogNameBuffer(const SArray<SString>& files);

// The flags for a dialog's options.
uint32_t FileDialogFlags(const SFileDialog& dialog, bool save);

// The filter index handed to the platform: outside 0..count-1 it becomes 0.
int FileDialogFilterIndex(int index, int filterCount);

// The chosen paths from the platform's answer: one full path, or the folder
// followed by the names of several files, NUL-separated.
SArray<SString> FileDialogChosenFiles(const char* buffer, int size);

// Which question to ask before accepting files: 0 none, 1 too many files,
// 2 a large file among several, 3 one file too large.
int FileDialogWarning(int fileCount, uint64_t largestSize, int maxFiles, uint64_t maxSize);
// The question's text for the language (empty for 0).
SString FileDialogWarningText(int warning);

}  // namespace slib
