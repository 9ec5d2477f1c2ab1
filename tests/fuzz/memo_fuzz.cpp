// Reads arbitrary bytes as a memo file, and sets them as a memo text; in both
// cases what the store holds must write out and read back as the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "slib/text.h"
#include "view/memo_store.h"

namespace {

// Writes the store's lines as the file's bytes and reads them back.
void ExpectRoundTrip(const slib::UMemoStore& store) {
  using namespace slib;
  SText written;
  if (store.WriteLines(SString(";comment"), written)) return;
  std::string file(static_cast<size_t>(written.TotalLength()), '\0');
  if (written.Join(file.data(), static_cast<int>(file.size()))) std::abort();
  SText reread;
  if (reread.Parse(file.data(), file.data() + file.size())) std::abort();
  UMemoStore back;
  if (back.ReadLines(reread)) std::abort();
  const auto& a = store.GetPairs();
  const auto& b = back.GetPairs();
  if (a.Count() != b.Count()) std::abort();
  for (int i = 0; i < a.Count(); ++i)
    if (a.Key(i) != b.Key(i) || !(a.Value(i) == b.Value(i))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace slib;
  const char* bytes = reinterpret_cast<const char*>(data);
  SText lines;
  lines.Parse(bytes, bytes + size);
  UMemoStore read;
  read.ReadLines(lines);
  ExpectRoundTrip(read);

  // The bytes as typed into the memo editor, with a memo after them that
  // must survive whatever they hold.
  UMemoStore set;
  set.SetMemo(SDate(2024, 1, 1), SString(std::string_view(bytes, size)));
  set.SetMemo(SDate(2024, 1, 2), SString("after"));
  if (set.FindMemo(SDate(2024, 1, 2)).View() != "after") std::abort();
  ExpectRoundTrip(set);
  return 0;
}
