// Drawing the calendar: every cell is painted into the one-cell buffer and
// then copied to the target, so a repaint never flickers and a selection move
// touches only the cells concerned.
#include <algorithm>

#include "slib/language.h"
#include "slib/platform.h"
#include "holidays/day_kind.h"
#include "view/calendar.h"

namespace slib {
namespace {

constexpr SColor kPressedShadow{64, 64, 64};
const char* const kWeekdayFallback[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Word `index` (from 0) of a blank-separated list; empty when missing.
SString WordOf(const SString& list, int index) {
  SString rest = list;
  SString word;
  for (int i = 0; i <= index; ++i) {
    word = rest.TakeFirstWord();
    if (word.IsEmpty()) return word;
  }
  return word;
}

int FloorDivide(int a, int b) { return static_cast<int>(FloorDiv(a, b)); }

}  // namespace

SColor UCalendar::KindColor(const SString& kind, SString* style) const {
  switch (DayKindOf(kind)) {
    case SDayKind::kNationalHoliday:
      if (monochromeMode) *style = "BI";
      return nationalHolidayColor;
    case SDayKind::kHoliday:
      if (monochromeMode) *style = "B";
      return holidayColor;
    case SDayKind::kSemiHoliday:
      return semiHolidayColor;
    case SDayKind::kCustomHoliday:
      if (monochromeMode) *style = "I";
      return customHolidayColor;
    default:
      return normalColor;
  }
}

int UCalendar::ApplyShape(void* window, bool flag, ShapeOperation setShape) const {
  static const SBitmap kNoShape;
  const bool shaped = flag && !backgroundImage_.IsEmpty();
  return setShape(window, shaped ? backgroundImage_ : kNoShape, 0, SColor(0, 255, 0));
}

void UCalendar::ReleaseCaches() {
  glyphBuffer_.clear();
  glyphBuffer_.shrink_to_fit();
  cellBuffer_.Release();
  platform::ReleaseGlyphCaches();
}

void UCalendar::DrawAll(SDrawTarget target, const SRect* update) {
  const int band = HasTitleBand() ? cellSize_.height : 0;
  SRect grid(SPoint(margin.left, margin.top + band),
             SSquare(TotalColumns() * cellSize_.width, TotalRows() * cellSize_.height));
  SRect area = grid.Grow(margin).Union(backgroundImage_.GetRect());
  if (update) area = area.Intersect(*update);
  if (area.IsEmpty()) return;
  const SPoint origin(margin.left, margin.top + band);
  const int firstColumn = FloorDivide(area.left - origin.x, cellSize_.width);
  const int lastColumn = FloorDivide(area.right - 1 - origin.x, cellSize_.width);
  const int firstRow = FloorDivide(area.top - origin.y, cellSize_.height);
  const int lastRow = FloorDivide(area.bottom - 1 - origin.y, cellSize_.height);
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column) DrawCell(target, column, row, &area);
}

void UCalendar::DrawOuterCells(SDrawTarget target) {
  for (int row = 0; row < TotalRows(); ++row) {
    for (int column = 0; column < TotalColumns(); ++column) {
      if (column >= leftColumns_ + kDateColumns || row >= topRows_ + weekRows_) DrawCell(target, column, row);
    }
  }
}

void UCalendar::DrawCell(SDrawTarget target, int column, int row, const SRect* clip) {
  if (cellBuffer_.GetSize() != cellSize_ && cellBuffer_.Create(cellSize_.width, cellSize_.height, false, 24)) return;
  const SRect place = CellRect(column, row);
  if (clip && place.Intersect(*clip).IsEmpty()) return;
  const SPoint origin = place.TopLeft();

  cellBuffer_.Fill(backgroundColor);
  if (!backgroundImage_.IsEmpty()) cellBuffer_.Blit(backgroundImage_, -origin);
  const Hit hit = HitTest(column, row, 0);
  if (hit.region == kHead) DrawHeaderCell(cellBuffer_, column, row, origin);
  else if (hit.region == kDate) DrawDateCell(cellBuffer_, column, row);
  else if (hit.region == kFoot) DrawFooterCell(cellBuffer_, column, row);
  else if (hit.region == kBlank && column == selectedColumn_ && row == selectedRow_)
    cellBuffer_.FrameRect(cellBuffer_.GetRect().Shrink(SMargin(2, 2, 2, 2)), selectionColor);

  SRect shown = clip ? place.Intersect(*clip) : place;
  cellBuffer_.Draw(target, origin, &shown);
}

// Draws the part of a text that falls into this cell, the text being centred
// in a box of several cells.
void UCalendar::DrawSpanningText(SBitmap& cell, const SString& text, const SFont& font, SColor color,
                                 int firstColumn, int firstRow, int columns, int rows, int column, int row) {
  if (text.IsEmpty()) return;
  const SPoint offset((firstColumn - column) * cellSize_.width, (firstRow - row) * cellSize_.height);
  const SRect box(offset, SSquare(columns * cellSize_.width, rows * cellSize_.height));
  font.DrawText(cell, box, text, glyphBuffer_, nullptr, color);
}

void UCalendar::DrawArrow(SBitmap& cell, const char* arrow, bool selected, SPoint origin) {
  SRect box = cell.GetRect();
  if (selected && pressed_) {
    const SRect interior = SRect(cell.GetRect()).Shrink(SMargin(2, 2, 2, 2));
    if (!backgroundImage_.IsEmpty()) cell.Blit(backgroundImage_, -origin - SPoint(1, 1), 255, nullptr, &interior);
    cell.Line(SPoint(2, 2), SPoint(2, interior.bottom), &interior, kPressedShadow);
    cell.Line(SPoint(2, 2), SPoint(interior.right, 2), &interior, kPressedShadow);
    box.Offset(SPoint(1, 1));
  }
  SFont(fontFace, smallFontSize).DrawText(cell, box, SString(arrow), glyphBuffer_, nullptr,
                                          selected ? selectionColor : headerColor);
}

void UCalendar::DrawHeaderCell(SBitmap& cell, int column, int row, SPoint origin) {
  const int d = column - leftColumns_;
  const bool selected = column == selectedColumn_ && row == selectedRow_;
  const SFont small(fontFace, smallFontSize);
  const SDate first(displayYear_, displayMonth_, 1);

  if (headerDesign_ == 0 && row == 0 && d >= 0 && d < kDateColumns) {
    if (d == 0 || d == 6) DrawArrow(cell, d == 0 ? "<<" : ">>", selected, origin);
    else DrawSpanningText(cell, Format(headerFormats[0], first), small, headerColor, leftColumns_, 0, 7, 1, column, row);
    return;
  }
  if (headerDesign_ == 1 && (column == 0 || column == 1) && row >= 0 && row < TotalRows()) {
    if (row <= 1) {
      SString name = WordOf(monthNames, displayMonth_ - 1);
      if (name.IsEmpty()) name = SString(std::to_string(displayMonth_).c_str());
      DrawSpanningText(cell, name, SFont(fontFace, largeFontSize), headerColor, 0, 0, 2, 2, column, row);
    } else if (row <= 3) {
      DrawSpanningText(cell, Format(headerFormats[row], first), small, headerColor, 0, row, 2, 1, column, row);
    } else if (row <= 5) {
      static const char* const kArrows[2][2] = {{"<<", ">>"}, {"<=", "=>"}};
      DrawArrow(cell, kArrows[row - 4][column], selected, origin);
    }
    return;
  }
  if (weekdayIndexDesign_ == 0 && row == topRows_ - 1 && d >= 0 && d < kDateColumns) {
    const int weekday = (d + FloorMod(firstDayOfWeek, 7)) % 7;
    SString name = WordOf(weekdayNames, weekday);
    if (name.IsEmpty()) name = kWeekdayFallback[weekday];
    SString style;
    const SColor color = KindColor(holidays.GetWeekdayKind(weekday), &style);
    small.DrawText(cell, cell.GetRect(), name, glyphBuffer_, nullptr, color);
  }
}

void UCalendar::DrawDateCell(SBitmap& cell, int column, int row) {
  const bool selected = column == selectedColumn_ && row == selectedRow_;
  const Hit upper = HitTest(column, row, 0);
  if (!IsSplitCell(column, row)) {
    DrawDate(cell, cell.GetRect(), upper.date, false, selected);
    return;
  }
  const int upperHeight = cellSize_.height / 2;
  DrawDate(cell, SRect(0, 0, cellSize_.width, upperHeight), upper.date, true, selected && selectedHalf_ == 0);
  DrawDate(cell, SRect(0, upperHeight, cellSize_.width, cellSize_.height), upper.date + 7, true,
           selected && selectedHalf_ == 1);
}

void UCalendar::DrawDate(SBitmap& cell, const SRect& box, SDate date, bool split, bool selected) {
  if (date == today_) cell.FillRect(SRect(box).Shrink(SMargin(1, 1, 1, 1)), todayColor);
  if (selected) cell.FrameRect(SRect(box).Shrink(SMargin(2, 2, 2, 2)), selectionColor);

  int year, month, day;
  date.Decompose(year, month, day);
  const bool displayed = month == displayMonth_;
  SString style;
  SColor color = KindColor(holidays.GetDayKind(date), &style);
  if (weekRows_ > 8 && !displayed && month != displayMonth_ % 12 + 1) color.transparency = 127;
  const SFont font(fontFace, displayed && !split ? mediumFontSize : smallFontSize, style);
  font.DrawText(cell, box, SString(std::to_string(day).c_str()), glyphBuffer_, nullptr, color);

  if (memos_.GetPairs().FindIndex(date) >= 0) {
    const int m = std::max(0, (box.Width() - mediumFontSize) / 2);
    const int g = std::max(2, (box.Height() - mediumFontSize) / 2);
    const int y = box.top + box.Height() - g;
    cell.Line(SPoint(box.left + m, y), SPoint(box.left + box.Width() - m, y), &box, color);
  }
  DrawCountDown(cell, box, date);
}

void UCalendar::DrawCountDown(SBitmap& cell, const SRect& box, SDate date) {
  if (!countDownEnabled) return;
  const int k = date - countDownDate;
  const int range = countDownRange;
  int n;
  if (range < 0 && k >= range && k <= 0) n = -k;
  else if (range > 0 && k >= 0 && k <= range) n = k;
  else return;
  const int interval = std::max(1, countDownInterval);
  if (n % interval != 0 && n != range && n != -range) return;

  const SSquare size(2 * microFontSize, microFontSize + 2);
  const SRect label(SPoint(box.right - size.width, box.bottom - size.height), size);
  cell.FillRect(label, SColor(255, 255, 255, 127));
  SRect textBox = label;
  textBox.Offset(SPoint(1, 1));
  SFont(fontFace, microFontSize).DrawText(cell, textBox, n == 0 ? SString("*") : SString(std::to_string(n).c_str()),
                                          glyphBuffer_, nullptr, SColor(0, 0, 0));
}

void UCalendar::DrawFooterCell(SBitmap& cell, int column, int row) {
  const int d = column - leftColumns_;
  const SFont small(fontFace, smallFontSize);
  if (footerDesign_ <= 2) {
    const int line = row - topRows_ - weekRows_;
    if (line >= 0 && line < footerLines_.Count() && d >= 0 && d < kDateColumns)
      DrawSpanningText(cell, footerLines_[line], small, footerColor, leftColumns_, row, kDateColumns, 1, column, row);
  } else if (footerDesign_ <= 4) {
    const int line = row - topRows_;
    if (line >= 0 && line < footerLines_.Count() && d >= kDateColumns)
      DrawSpanningText(cell, footerLines_[line], small, footerColor, leftColumns_ + kDateColumns, row,
                       rightColumns_, 1, column, row);
  }
}

}  // namespace slib
