// Reads arbitrary bytes as a memo file; whatever loads must write out and read
// back as the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "slib/text.h"
#include "view/memo_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace slib;
  const char* bytes = reinterpret_cast<const char*>(data);
  SText lines;
  lines.Parse(bytes, bytes + size);
  UMemoStore store;
  store.ReadLines(lines);

  SText written;
  if (store.WriteLines(SString(";comment"), written)) return 0;
  UMemoStore back;
  if (back.ReadLines(written)) std::abort();
  const auto& a = store.GetPairs();
  const auto& b = back.GetPairs();
  if (a.Count() != b.Count()) std::abort();
  for (int i = 0; i < a.Count(); ++i)
    if (a.Key(i) != b.Key(i) || !(a.Value(i) == b.Value(i))) std::abort();
  return 0;
}
