// The date format language and the number readers on arbitrary bytes. The
// first four bytes choose a date of the years 0 to 9999 (and a time); the
// rest is split at the first 0xFF into the format and an era table.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "formatting/date_format.h"
#include "formatting/date_text.h"
#include "slib/number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace slib;
  uint32_t seed = 0;
  if (size >= 4) {
    std::memcpy(&seed, data, 4);
    data += 4;
    size -= 4;
  }
  const char* text = reinterpret_cast<const char*>(data);
  const SString all(std::string_view(text, size));
  const auto* split = static_cast<const char*>(std::memchr(text, 0xFF, size));
  const SString format(std::string_view(text, split ? static_cast<size_t>(split - text) : size));
  const SString era = split ? SString(split + 1, text + size) : SString();

  const SDate first(0, 1, 1);
  const SDate date = first + static_cast<int>(seed % static_cast<uint32_t>(SDate(9999, 12, 31) - first + 1));
  FormatDate(format, date, era);
  FormatDateTime(format, date, STime::FromMilliseconds(static_cast<int32_t>(seed)), era);
  FormatDate(format, SDate(), era);

  int32_t slots[4];
  ReadNumberList(all, slots, 4);
  ReadInteger(all);
  DateFromText(all);
  FormatNumber(static_cast<int32_t>(seed), static_cast<int>(seed >> 24) - 128, format);
  return 0;
}
