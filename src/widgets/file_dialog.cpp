/*
 * Prepares and reads back the buffers of a file dialog. The filter and name lists are built as
 * NUL-separated strings padded with NULs to fixed sizes, the flags follow the dialog's options and
 * whether it saves, the returned name buffer is split into full paths, and the count and the
 * largest size of the chosen files pick a warning and its text.
 */
#include "widgets/file_dialog.h"

#include "slib/language.h"
#include "slib/path.h"

namespace slib {
namespace {

// Appends each text and its NUL while the buffer keeps room for the final
// empty string; false when one did not fit.
bool AppendNulSeparated(std::string& buffer, size_t size, const SString& text) {
  // The 2 covers this text's NUL plus the NUL of the closing empty string; with a size of 10, a
  // buffer of 3 and a text of 5, 3 + 5 + 2 = 10 still fits.
  if (buffer.size() + static_cast<size_t>(text.Length()) + 2 > size) return false;
  buffer.append(text.View());
  buffer.push_back('\0');
  return true;
}

std::string Finish(std::string buffer, size_t size) {
  // Padding with NULs up to the full size supplies the terminator that ends the list.
  buffer.resize(size, '\0');
  return buffer;
}

}  // namespace

std::string FileDialogFilterBuffer(const SMap<SString, SString>& filters) {
  const size_t size = kFilterBufferSize;
  std::string buffer;
  bool hasAll = false;
  SMap<SString, SString> pairs = filters;
  // An "All Files" entry, in the selected language, is added only when no filter already has "*.*"
  // as its value.
  for (int i = 0; i < filters.Count(); ++i) hasAll = hasAll || filters.Value(i) == SString("*.*");
  if (!hasAll) pairs.Add(SelectLanguageText("All Files(*.*)\tja:すべてのファイル(*.*)\t"), "*.*");
  for (int i = 0; i < pairs.Count(); ++i) {
    // Name and pattern stay together: if either one fails to fit, the buffer goes back to how it
    // was before the pair, and no further pairs are tried.
    std::string before = buffer;
    if (!AppendNulSeparated(buffer, size, pairs.Key(i)) || !AppendNulSeparated(buffer, size, pairs.Value(i))) {
      buffer = before;
      break;
    }
  }
  return Finish(buffer, size);
}

std::string FileDialogNameBuffer(const SArray<SString>& files) {
  const size_t size = kFileNameBufferSize;
  std::string buffer;
  for (const SString& file : files)
    if (!AppendNulSeparated(buffer, size, file)) break;
  return Finish(buffer, size);
}

uint32_t FileDialogFlags(const SFileDialog& dialog, bool save) {
  using namespace file_dialog_flag;
  uint32_t flags = kExplorer | kEnableHook;
  if (dialog.helpButton) flags |= kShowHelp;
  // Selecting several files is offered only when opening.
  if (dialog.multiple && !save) flags |= kAllowMultiSelect;
  // readOnly 0 hides the read-only box, 1 shows it ticked, and any other value shows it unticked.
  if (dialog.readOnly == 0) flags |= kHideReadOnly;
  if (dialog.readOnly == 1) flags |= kReadOnly;
  flags |= save ? kOverwritePrompt : kFileMustExist;
  return flags;
}

// Any index outside 0..filterCount-1 becomes 0.
int FileDialogFilterIndex(int index, int filterCount) { return index < 0 || index >= filterCount ? 0 : index; }

SArray<SString> FileDialogChosenFiles(const char* buffer, int size) {
  SArray<SString> parts;
  const char* p = buffer;
  const char* end = buffer + size;
  // Parts are read until the first empty string or the end of the buffer; a null from AssignBuffer
  // stops the loop.
  while (p < end && *p) {
    SString part;
    p = part.AssignBuffer(p, 0, end);
    if (!p) break;
    parts.Append(part);
  }
  // One part is already a full path; with more than one, the first is the folder and each later
  // part is a name combined with it.
  if (parts.Count() <= 1) return parts;
  SArray<SString> files;
  for (int i = 1; i < parts.Count(); ++i) files.Append(CombinePath(parts[0], parts[i]));
  return files;
}

int FileDialogWarning(int fileCount, uint64_t largestSize, int maxFiles, uint64_t maxSize) {
  // Too many files (1) takes precedence over size; for size, 2 means one of several files is too
  // big and 3 means the single chosen file is. A limit of 0 turns that check off.
  if (maxFiles > 0 && fileCount > maxFiles) return 1;
  if (maxSize > 0 && largestSize > maxSize) return fileCount > 1 ? 2 : 3;
  return 0;
}

SString FileDialogWarningText(int warning) {
  switch (warning) {
    case 1:
      return SelectLanguageText(
          "Too many files are selected. Do you open them anyway?\tja:ファイルが大量に選択されていますが、全部開きますか？\t");
    case 2:
      return SelectLanguageText(
          "Big file is included in the selection. Do you continue?\tja:大きすぎるファイルが含まれていますが、開きますか？\t");
    case 3:
      return SelectLanguageText("Too large file is selected. Do you open it anyway?\tja:大きすぎるファイルですが、開きますか？\t");
    default:
      // Any other code, including 0, gives no text.
      return SString();
  }
}

}  // namespace slib
