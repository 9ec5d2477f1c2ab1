/*
 * Window-free helpers for the main window: they pick the title, turn a background pattern into one
 * month's path, convert wheel deltas, decide which menu items are enabled, and build the span,
 * memo and clipboard texts. Date text comes from UCalendar::Format, with patterns chosen by
 * SelectLanguageText.
 */
#include "app/main_window.h"

#include "slib/language.h"
#include "slib/path.h"

namespace slib {

SString ChooseApplicationTitle(const SString& productName, const SString& fileDescription,
                               const SString& modulePath) {
  // An empty product name falls through to the file description and then to PathParts with "f".
  // The tests show that this gives the file name without folder or extension: C:\p\cal.exe gives
  // cal.
  if (!productName.IsEmpty()) return productName;
  if (!fileDescription.IsEmpty()) return fileDescription;
  return PathParts(modulePath, "f");
}

bool IsTrayArgument(const SString& argument) {
  return argument.View() == "/j" || argument.View() == "/J";
}

SString ResolveBackgroundPath(const SString& pattern, int month) {
  // The file-name part starts after the last separator.
  int nameStart = 0;
  int marks = 0;
  for (int i = 0; i < pattern.Length();) {
    const CharStep step = NextChar(pattern.begin() + i, pattern.end());
    if (step.length == 0) break;
    // A separator resets the count, so only the '?' marks after the last separator are counted.
    // The second pass replaces exactly that many, so next never runs past digits.
    if (step.length == 1 && (pattern[i] == '\\' || pattern[i] == '/')) {
      nameStart = i + 1;
      marks = 0;
    } else if (step.length == 1 && pattern[i] == '?') {
      ++marks;
    }
    i += step.length;
  }
  if (marks == 0) return pattern;
  std::string digits(static_cast<size_t>(marks), '0');
  // Digits fill from the right. With marks 2 and month 3 the result is "03". With marks 1 and
  // month 12, '2' is written and then k drops below zero, giving "2". Month 0 leaves all zeros.
  for (int k = marks - 1, value = month; k >= 0 && value > 0; --k, value /= 10)
    digits[static_cast<size_t>(k)] = static_cast<char>('0' + value % 10);
  SString resolved = pattern;
  size_t next = 0;
  for (int i = nameStart; i < resolved.Length();) {
    const CharStep step = NextChar(resolved.begin() + i, resolved.end());
    if (step.length == 0) break;
    if (step.length == 1 && resolved[i] == '?') resolved.Data()[i] = digits[next++];
    i += step.length;
  }
  return resolved;
}

// Integer division truncates towards zero: 240 gives 2, -359 gives -2 and 119 gives 0. The rest of
// a partial notch is dropped, not carried over.
int WheelSteps(int delta) { return delta / 120; }

std::vector<SMenuItemState> MainMenuStates(int year, int month, SToken region, bool memorized,
                                           SDate today) {
  // Year 1 January is taken as the first month and year 3999 December as the last. The
  // hidden-window values 0, 0 match neither.
  const bool first = year <= 1 && month == 1;
  const bool last = year >= 3999 && month == 12;
  const bool onDate = region == UCalendar::kDate;
  const bool todaysMonth = year == today.GetYear() && month == today.GetMonth();
  return {{"prevmonth", !first}, {"prevyear", !first},           {"nextmonth", !last},
          {"nextyear", !last},   {"memo", onDate},               {"memorize", onDate},
          {"calculate", onDate && memorized}, {"today", !todaysMonth}};
}

SString SpanText(const UCalendar& calendar, SDate start, SDate end, SToken language) {
  const std::string weekday =
      language == SToken("ja") ? "%W{0=\"日\",1=\"月\",2=\"火\",3=\"水\",4=\"木\",5=\"金\",6=\"土\"}" : "";
  // The weekday pattern and the closing parenthesis are appended after the whole multi-language
  // literal, so they land on its last part, the ja text.
  auto line = [&](const char* literal, SDate date) {
    const std::string full = std::string(literal) + weekday + ")";
    return calendar.Format(SelectLanguageText(full.c_str(), language), date);
  };
  SString text = line("begins:%Y/%M/%D\tja:開始日：%Y年%M月%D日(", start);
  text += "\n";
  text += line("ends:%Y/%M/%D\tja:終了日：%Y年%M月%D日(", end);
  text += "\n\n";
  text += SelectLanguageText("Span:\tja:期間：", language);
  text += std::to_string(end - start).c_str();
  text += SelectLanguageText("days\tja:日", language);
  return text;
}

SString MemoPrompt(const UCalendar& calendar, SDate date) {
  return calendar.Format(SelectLanguageText("Memo - %Y/%M/%D\tja:メモ - %Y##年%M##月%D##日"), date);
}

std::u16string CopyTextUnicode(const UCalendar& calendar) {
  const int year = calendar.DisplayYear();
  const int month = calendar.DisplayMonth();
  const SDate first(year, month, 1);
  auto widen = [](const SString& ascii) { return std::u16string(ascii.begin(), ascii.end()); };
  std::u16string text = widen(calendar.Format("%Y", first)) + u"年 " + widen(calendar.Format("%M", first)) +
                        u"月\r\n" + u"日 月 火 水 木 金 土\r\n";
  // Backs up to the week's start, taking weekday 0 as the Sunday column that the header row begins
  // with. The grid always has six rows of seven.
  const SDate gridStart = first - first.GetWeekday();
  for (int week = 0; week < 6; ++week) {
    std::u16string row;
    for (int column = 0; column < 7; ++column) {
      int y, m, d;
      (gridStart + 7 * week + column).Decompose(y, m, d);
      std::u16string cell = u"  ";
      if (y == year && m == month) {
        // Days 1 to 9 become one full-width digit and later days two ASCII digits, so each cell is
        // two UTF-16 units and each row is 20.
        cell = d < 10 ? std::u16string(1, static_cast<char16_t>(u'１' + d - 1))
                      : std::u16string{static_cast<char16_t>('0' + d / 10), static_cast<char16_t>('0' + d % 10)};
      }
      row += cell;
      if (column < 6) row += u' ';
    }
    text += row + u"\r\n";
  }
  return text;
}


}  // namespace slib
