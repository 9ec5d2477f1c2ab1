// Compiles arbitrary bytes as a holiday script and asks it about a few dates,
// under a double-byte code page or a single-byte one by the first byte.
#include <cstddef>
#include <cstdint>

#include "holidays/holiday_script.h"
#include "slib/platform.h"
#include "slib/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace slib;
  const char* bytes = reinterpret_cast<const char*>(data);
  const bool doubleByte = size > 0 && (data[0] & 1);
  platform::OverrideLocale(doubleByte ? 932 : 1252, doubleByte ? "ja" : "en");
  SText lines;
  lines.Parse(bytes, bytes + size);
  SHolidayScript script;
  SArray<SString> messages;
  script.Compile(lines, messages);
  const SDate dates[] = {SDate(2024, 1, 1), SDate(2023, 3, 21), SDate(1, 1, 1), SDate(9999, 12, 31), SDate()};
  for (SDate date : dates) {
    script.GetDayKind(date);
    script.GetFestivals(date);
  }
  for (int weekday = -1; weekday < 8; ++weekday) script.GetWeekdayKind(weekday);
  return 0;
}
