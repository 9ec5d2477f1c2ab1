// Compiles arbitrary bytes as a holiday script, under a double-byte code page
// or a single-byte one by the first byte, and holds it to its contract: a
// script that fails to compile gives exactly one "Line N:" message, N a line
// of the script, and is left empty; one that compiles gives no message. Then
// asks it about two months of days from a date the last bytes choose, and the
// far and null dates: the flag, kind and festival walks must agree with each
// other, and a day asked again, after others, must get the same answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "holidays/holiday_script.h"
#include "slib/platform.h"
#include "slib/text.h"

namespace {

using namespace slib;

struct Answers {
  SString kind;
  SMap<SString, SString> festivals;
};

bool Same(const SMap<SString, SString>& a, const SMap<SString, SString>& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (!(a.Key(i) == b.Key(i)) || !(a.Value(i) == b.Value(i))) return false;
  return true;
}

Answers Ask(const SHolidayScript& script, SDate date) {
  Answers a{script.GetDayKind(date), script.GetFestivals(date)};
  SHolidayScript::Answer kind;
  const bool anyRule = script.Evaluate(date, SHolidayScript::Mode::kFlag, nullptr);
  script.Evaluate(date, SHolidayScript::Mode::kKind, &kind);
  if (!(kind.kind == a.kind)) std::abort();
  if ((!a.kind.IsEmpty() || !a.festivals.IsEmpty()) && !anyRule) std::abort();
  return a;
}

// "Line N:" with N in 1..lines.
bool IsLineMessage(const SString& message, int lines) {
  const std::string text(message.View());
  if (text.compare(0, 5, "Line ") != 0) return false;
  size_t at = 5;
  long n = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && n <= lines) n = n * 10 + (text[at++] - '0');
  return at > 5 && at < text.size() && text[at] == ':' && n >= 1 && n <= lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const bool doubleByte = size > 0 && (data[0] & 1);
  platform::OverrideLocale(doubleByte ? 932 : 1252, doubleByte ? "ja" : "en");
  SText lines;
  lines.Parse(bytes, bytes + size);
  SHolidayScript script;
  SArray<SString> messages;
  messages.Append(SString("left from before"));
  if (script.Compile(lines, messages)) {
    if (messages.Count() != 1 || !IsLineMessage(messages[0], lines.Count()) || !script.IsEmpty()) std::abort();
  } else if (!messages.IsEmpty()) {
    std::abort();
  }

  // Two months from a day of 1800..2200 chosen by the last two bytes.
  const int pick = size >= 2 ? data[size - 1] << 8 | data[size - 2] : 0;
  const SDate start = SDate(1800, 1, 1) + pick * 2;
  std::vector<Answers> answers;
  for (int day = 0; day < 62; ++day) answers.push_back(Ask(script, start + day));
  for (SDate date : {SDate(1, 1, 1), SDate(9999, 12, 31), SDate()}) Ask(script, date);
  for (int day = 61; day >= 0; day -= 7) {
    const Answers again = Ask(script, start + day);
    if (!(again.kind == answers[day].kind) || !Same(again.festivals, answers[day].festivals)) std::abort();
  }
  for (int weekday = -1; weekday < 8; ++weekday) script.GetWeekdayKind(weekday);
  return 0;
}
