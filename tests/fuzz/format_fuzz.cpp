// The date format language and the number readers on arbitrary bytes, under
// code page 932 or 1252 and with each encoding argument. The first four bytes
// choose a date of the years 0 to 9999 (and a time), the code page, the
// encoding and a number width; the rest is split at the first 0xFF into the
// format and an era table. Properties: text without "%", "<", ">" and control
// bytes comes back as it is; a day number written N digits wide is N characters
// long, up to the length limit of a format, past which the format is empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formatting/date_format.h"
#include "formatting/date_text.h"
#include "slib/number.h"
#include "slib/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace slib;
  uint32_t seed = 0;
  if (size >= 4) {
    std::memcpy(&seed, data, 4);
    data += 4;
    size -= 4;
  }
  const bool doubleByte = seed & 1;
  platform::OverrideLocale(doubleByte ? 932 : 1252, doubleByte ? "ja" : "en");
  static const char* const kEncodings[] = {nullptr, "sjis", "euc", "big5", "ja", "kr", "ch", "tw"};
  const char* encodingName = kEncodings[(seed >> 1) & 7];
  const SToken encoding = encodingName ? SToken(encodingName) : SToken();

  const char* text = reinterpret_cast<const char*>(data);
  const SString all(std::string_view(text, size));
  const auto* split = static_cast<const char*>(std::memchr(text, 0xFF, size));
  const SString format(std::string_view(text, split ? static_cast<size_t>(split - text) : size));
  const SString era = split ? SString(split + 1, text + size) : SString();

  const SDate first(0, 1, 1);
  const SDate date = first + static_cast<int>(seed % static_cast<uint32_t>(SDate(9999, 12, 31) - first + 1));
  const SString once = FormatDate(format, date, era, encoding);
  if (!(FormatDate(format, date, era, encoding) == once)) std::abort();
  FormatDateTime(format, date, STime::FromMilliseconds(static_cast<int32_t>(seed)), era, encoding);
  FormatDate(format, SDate(), era, encoding);

  // Ordinary text: the format's bytes without "%", the group marks "<" and
  // ">", and control bytes.
  std::string plain;
  for (char c : std::string_view(format.View()))
    if (c != '%' && c != '<' && c != '>' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) plain += c;
  if (FormatDate(SString(std::string_view(plain)), date, era, encoding).View() != plain) std::abort();

  // A day number N digits wide, N up to past the length limit.
  const int width = static_cast<int>((seed >> 4) % (SString::kMaxLength + 100));
  const SString day = FormatDate(SString(std::string_view("%D" + std::string(static_cast<size_t>(width), '#'))),
                                 date, era, encoding);
  // A format longer than a string can be is empty and gives nothing.
  const size_t expected = width == 0 ? std::to_string(date.GetDay()).size() : width + 2 > SString::kMaxLength ? 0 : width;
  if (day.View().size() != expected) std::abort();

  int32_t slots[4];
  ReadNumberList(all, slots, 4);
  ReadInteger(all);
  DateFromText(all);
  FormatNumber(static_cast<int32_t>(seed), static_cast<int>(seed >> 24) - 128, format);
  return 0;
}
