// The calendar's texts: the footer lines of the selected date, the formats
// from format.txt, the window title, the plain-text copy and the memos.
#include "formatting/date_format.h"
#include "formatting/default_formats.h"
#include "slib/language.h"
#include "slib/message.h"
#include "view/calendar.h"

namespace slib {
namespace {

// One alternative per language, separated by tabs, and picked by SelectLanguageText in GetTitle.
constexpr char kTitleBarFormat[] = "%Y/%M\tja:%Y年%M月\tkr:%Y년%M월\tch:%Y年%M月\ttw:%Y年%M月";
// The header line of the memo file, filled by FormatDateTime with the time of saving.
constexpr char kMemoComment[] = ";Ruvane Calendar Memo %Y##/%M##/%D## %h##:%m##:%s##";

// Two texts joined by a blank, or the one that is not empty.
SString JoinNonEmpty(const SString& a, const SString& b) {
  // An empty side adds no stray blank, so joining a chain of festivals yields "a b c".
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return a + " " + b;
}

// One row of the copy text: 20 bytes, a day at byte 3 x column, days 1 to 9
// as their full-width digits.
SString CopyRow(SDate firstOfRow, int year, int month) {
  SString row;
  // Column c's day starts at byte 3 x c, so column 6 uses bytes 18 and 19 and fills the 20 bytes
  // exactly. Days outside the month are skipped, and the copy test shows those bytes as spaces.
  row.SetLength(20);
  for (int column = 0; column < 7; ++column) {
    const SDate date = firstOfRow + column;
    int y, m, d;
    date.Decompose(y, m, d);
    if (y != year || m != month) continue;
    char ascii[3] = {static_cast<char>('0' + d / 10), static_cast<char>('0' + d % 10), 0};
    const char* const kFullWidth[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    const SString digits = d < 10 ? FromUtf8(kFullWidth[d - 1]) : SString(ascii);
    // At most two bytes are written per day: both bytes of a full-width digit in code page 932, or
    // both ASCII digits for 10 to 31.
    for (int i = 0; i < 2 && i < digits.Length(); ++i) row.Data()[3 * column + i] = digits[i];
  }
  return row;
}

}  // namespace

SString UCalendar::Format(const SString& format, SDate date) const { return FormatDate(format, date, settings_.eraTable); }

SString UCalendar::FormatFooterSlot(int slot, SDate date) const { return Format(settings_.footerFormats[slot], date); }

// Rebuilds footerLines_ from the selection, the holidays and the memos. Each mutator in this file
// calls it last so that the lines follow the current state.
void UCalendar::UpdateFooter() {
  // Whatever moved the selection or the month, only a split cell has a
  // lower half.
  if (!SelectionIsSplit()) selectedHalf_ = 0;
  footerLines_.Clear();
  const Hit hit = HitTestSelection();
  // A header, blank or footer selection leaves the lines empty, so no footer text exists for it.
  if (hit.region != kDate) return;
  const SDate date = hit.date;

  SString festivals;
  const SMap<SString, SString> pairs = holidays.GetFestivals(date);
  // Every festival value of the date, in map order, joined by blanks.
  for (int i = 0; i < pairs.Count(); ++i) festivals = JoinNonEmpty(festivals, pairs.Value(i));
  SString memo = FindMemo(date);
  if (!memo.IsEmpty()) memo = "[" + memo + "]";
  const SString both = JoinNonEmpty(festivals, memo);

  switch (settings_.designs.footer) {
    case SFooterDesign::kBottom1:
      footerLines_.Append(both.IsEmpty() ? FormatFooterSlot(0, date) : FormatFooterSlot(0, date) + " " + both);
      break;
    case SFooterDesign::kBottom2:
      footerLines_.Append(FormatFooterSlot(3, date));
      footerLines_.Append(both);
      break;
    case SFooterDesign::kBottom3:
      footerLines_.Append(FormatFooterSlot(3, date));
      footerLines_.Append(festivals);
      footerLines_.Append(memo);
      break;
    case SFooterDesign::kRight3:
    // Right footers always get four lines, even when some are empty, so each line keeps its
    // position.
    case SFooterDesign::kRight4:
      footerLines_.Append(FormatFooterSlot(1, date));
      footerLines_.Append(FormatFooterSlot(2, date));
      footerLines_.Append(festivals);
      footerLines_.Append(memo);
      break;
    case SFooterDesign::kNone:
      break;
  }
}

void UCalendar::LoadFormats(const SString& path) {
  SText lines;
  // A nonzero result from Load returns here, leaving the formats and the footer as they were.
  if (lines.Load(path)) return;
  for (int slot = 0; slot < kFormatSlots; ++slot) {
    // Line i sets header slot i, and line i + kFormatSlots sets footer slot i. Absent or empty
    // lines keep the current value.
    if (slot < lines.Count() && !lines[slot].IsEmpty()) settings_.headerFormats.Set(slot, lines[slot]);
    const int footerLine = slot + kFormatSlots;
    if (footerLine < lines.Count() && !lines[footerLine].IsEmpty()) settings_.footerFormats.Set(slot, lines[footerLine]);
  }
  UpdateFooter();
}

SString UCalendar::GetTitle() const {
  if (settings_.designs.header != SHeaderDesign::kTitleBar) return GetApplicationTitle();
  // The first of the displayed month is formatted, so only the year and month fields matter.
  return Format(SelectLanguageText(kTitleBarFormat), SDate(displayYear_, displayMonth_, 1));
}

SText UCalendar::GetCopyText() const {
  SText lines;
  const SDate first(displayYear_, displayMonth_, 1);
  lines.Append(Format(FromUtf8("%Y年 %M月"), first));
  lines.Append(FromUtf8("日 月 火 水 木 金 土"));
  // Subtracting the weekday steps back to the first column of the first week. Six weeks are always
  // emitted, whatever firstDayOfWeek is set to.
  const SDate gridStart = first - first.GetWeekday();
  for (int week = 0; week < 6; ++week) lines.Append(CopyRow(gridStart + 7 * week, displayYear_, displayMonth_));
  return lines;
}

bool UCalendar::SetMemo(SDate date, const SString& text) {
  // The footer is refreshed even when the memo did not change.
  const bool changed = memos_.SetMemo(date, text);
  UpdateFooter();
  return changed;
}

SError UCalendar::LoadMemos(const SString& path) {
  SError e = memos_.Load(path);
  UpdateFooter();
  return e;
}

void UCalendar::SetMemos(const UMemoStore& memos) {
  memos_ = memos;
  UpdateFooter();
}

SError UCalendar::SaveMemos(const SString& path) const {
  const SDateTime now = SDateTime::Now();
  // The time is read once, so the comment's date and time come from the same instant.
  return memos_.Save(path, FormatDateTime(SStringUnion(kMemoComment), now.Date(), now.Time(), settings_.eraTable));
}

}  // namespace slib
