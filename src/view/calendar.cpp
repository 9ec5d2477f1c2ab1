#include "view/calendar.h"

#include <algorithm>

#include "formatting/default_formats.h"
#include "slib/font.h"
#include "slib/language.h"
#include "slib/platform.h"

namespace slib {
namespace {

constexpr int kMinCellSide = 8;
constexpr int kMaxCellSide = 256;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 3999;

// Columns right of and rows below the date area for each footer design.
constexpr struct {
  int rightColumns, bottomRows;
} kFooterShapes[6] = {{0, 1}, {0, 2}, {0, 3}, {3, 0}, {4, 0}, {0, 0}};

int InRange(int value, int last) { return value >= 0 && value <= last ? value : 0; }

bool SameMonth(SDate date, int year, int month) {
  int y, m, d;
  date.Decompose(y, m, d);
  return y == year && m == month;
}

}  // namespace

UCalendar::UCalendar()
    : fontFace(SFont::DefaultFace()),
      backgroundColor(SColor::FromColorRef(platform::WindowColor())),
      weekdayNames(SelectLanguageText(kDefaultWeekdayNames)),
      monthNames(SelectLanguageText(kDefaultMonthNames)),
      eraTable(SelectLanguageText(kDefaultEraTable)) {
  for (int slot = 0; slot < kFormatSlots; ++slot) {
    headerFormats.Append(SelectLanguageText(kDefaultHeaderFormats[slot]));
    footerFormats.Append(SelectLanguageText(kDefaultFooterFormats[slot]));
  }
  today_ = SDate::Today();
  countDownDate = today_;
  displayYear_ = today_.GetYear();
  displayMonth_ = today_.GetMonth();
  SetCellSize(cellSize_.width, cellSize_.height);
  SetDesign(0, 0, 1, 1);
}

void UCalendar::SetDesign(int header, int weekdayIndex, int footer, int lines) {
  headerDesign_ = InRange(header, 2);
  weekdayIndexDesign_ = InRange(weekdayIndex, 1);
  footerDesign_ = InRange(footer, 5);
  linesDesign_ = InRange(lines, 2);

  leftColumns_ = headerDesign_ == 1 ? 2 : 0;
  topRows_ = (headerDesign_ == 0 ? 1 : 0) + (weekdayIndexDesign_ == 0 ? 1 : 0);
  weekRows_ = linesDesign_ == 0 ? 6 : linesDesign_ == 1 ? 5 : 10;
  rightColumns_ = kFooterShapes[footerDesign_].rightColumns;
  bottomRows_ = kFooterShapes[footerDesign_].bottomRows;
  UpdateFooter();
}

void UCalendar::SetCellSize(int width, int height) {
  cellSize_ = SSquare(std::clamp(width, kMinCellSide, kMaxCellSide), std::clamp(height, kMinCellSide, kMaxCellSide));
  cellBuffer_.Create(cellSize_.width, cellSize_.height, false, 24);
}

SSquare UCalendar::GetClientSize() const {
  int width = margin.Horizontal() + TotalColumns() * cellSize_.width;
  int height = margin.Vertical() + (TotalRows() + (HasTitleBand() ? 1 : 0)) * cellSize_.height;
  return SSquare(std::max(width, backgroundImage_.Width()), std::max(height, backgroundImage_.Height()));
}

SRect UCalendar::CellRect(int column, int row) const {
  const int band = HasTitleBand() ? cellSize_.height : 0;
  SPoint origin(margin.left + column * cellSize_.width, margin.top + band + row * cellSize_.height);
  return SRect(origin, cellSize_);
}

SDate UCalendar::DateOfCell(int dateColumn, int weekRow) const {
  return SDate::GridDate(displayYear_, displayMonth_, dateColumn, firstDayOfWeek, weekRow);
}

bool UCalendar::IsSplitCell(int column, int row) const {
  const int a = column - leftColumns_;
  const int b = row - topRows_;
  if (a < 0 || a >= kDateColumns || b + 1 != weekRows_) return false;
  return SameMonth(DateOfCell(a, b) + 7, displayYear_, displayMonth_);
}

UCalendar::Hit UCalendar::HitTest(int column, int row, int half) const {
  const int a = column - leftColumns_;
  const int b = row - topRows_;
  if (a < 0 || b < 0) return {kHead, SDate()};
  if (a < kDateColumns && b < weekRows_) {
    const SDate date = DateOfCell(a, b);
    int year, month, day;
    date.Decompose(year, month, day);
    if (date.IsNull() || year < 1) return {kBlank, SDate()};
    if (!showNeighbourMonths && month != displayMonth_) {
      const bool nextMonthShown = weekRows_ > 8 && month == displayMonth_ % 12 + 1;
      if (!nextMonthShown) return {kBlank, SDate()};
    }
    return {kDate, half == 1 ? date + 7 : date};
  }
  if (a < kDateColumns + rightColumns_ && b < weekRows_ + bottomRows_) return {kFoot, SDate()};
  return {SToken(), SDate()};
}

UCalendar::Hit UCalendar::HitTestSelection() const {
  if (HasTitleBand() && lastPointer_.y < cellSize_.height) {
    const int width = GetClientSize().width;
    if (lastPointer_.x >= width - cellSize_.width) return {kExit, SDate()};
    if (lastPointer_.x >= width - 2 * cellSize_.width) return {kMinimize, SDate()};
    return {kTitle, SDate()};
  }
  return HitTest(selectedColumn_, selectedRow_, selectedHalf_);
}

bool UCalendar::PointerMoved(SPoint point) {
  lastPointer_ = point;
  SPoint p = point - SPoint(margin.left, margin.top);
  if (HasTitleBand()) p.y -= cellSize_.height;
  const int width = cellBuffer_.Width();
  const int height = cellBuffer_.Height();
  if (width == 0 || height == 0) {
    selectedColumn_ = selectedRow_ = -1;
    selectedHalf_ = 0;
    UpdateFooter();
    return true;
  }
  const int column = p.x / width;
  const int row = p.y / height;
  bool changed = column != selectedColumn_ || row != selectedRow_;
  selectedColumn_ = column;
  selectedRow_ = row;
  int half = 0;
  if (IsSplitCell(column, row)) half = (p.y % height) / (height / 2);
  changed = changed || half != selectedHalf_;
  selectedHalf_ = half;
  UpdateFooter();
  return changed;
}

bool UCalendar::MoveSelection(int dx, int dy) {
  const int firstColumn = leftColumns_;
  const int lastColumn = leftColumns_ + kDateColumns - 1;
  const int firstRow = topRows_;
  const int lastRow = topRows_ + weekRows_ - 1;
  if (selectedColumn_ < firstColumn || selectedColumn_ > lastColumn || selectedRow_ < firstRow ||
      selectedRow_ > lastRow) {
    selectedColumn_ = leftColumns_ + 3;
    selectedRow_ = topRows_ + (weekRows_ - 1) / 2;
    selectedHalf_ = 0;
  } else if (SelectionIsSplit() && dx == 0 && ((dy == 1 && selectedHalf_ == 0) || (dy == -1 && selectedHalf_ == 1))) {
    selectedHalf_ = dy == 1 ? 1 : 0;
  } else {
    selectedColumn_ = std::clamp(selectedColumn_ + dx, firstColumn, lastColumn);
    selectedRow_ = std::clamp(selectedRow_ + dy, firstRow, lastRow);
  }
  UpdateFooter();
  return true;
}

bool UCalendar::Press() {
  struct Arrow {
    int header, column, row, months;
  };
  static constexpr Arrow kArrows[] = {{0, 0, 0, -1}, {0, 6, 0, 1},  {1, 0, 4, -1},
                                      {1, 1, 4, 1},  {1, 0, 5, -12}, {1, 1, 5, 12}};
  for (const Arrow& arrow : kArrows) {
    if (arrow.header != headerDesign_ || arrow.column != selectedColumn_ || arrow.row != selectedRow_) continue;
    if (headerDesign_ == 1 && selectedRow_ >= TotalRows()) continue;
    StepMonth(arrow.months);
    return true;
  }
  UpdateFooter();
  return false;
}

void UCalendar::NormaliseMonth(int64_t year, int64_t month) {
  // Months count from 0 here so that floor division folds them into years.
  const int64_t months = year * 12 + (month - 1);
  const int64_t y = FloorDiv(months, 12);
  int m = static_cast<int>(months - y * 12) + 1;
  int64_t clampedYear = y;
  if (y < kFirstYear) {
    clampedYear = kFirstYear;
    m = 1;
  } else if (y > kLastYear) {
    clampedYear = kLastYear;
    m = 12;
  }
  displayYear_ = static_cast<int>(clampedYear);
  displayMonth_ = m;
}

void UCalendar::StepMonth(int months) {
  NormaliseMonth(displayYear_, static_cast<int64_t>(displayMonth_) + months);
  selectedHalf_ = 0;
  UpdateFooter();
}

void UCalendar::SetMonth(int year, int month) {
  NormaliseMonth(year, month);
  UpdateFooter();
}

void UCalendar::UpdateToday() {
  today_ = SDate::Today();
  displayYear_ = today_.GetYear();
  displayMonth_ = today_.GetMonth();
  UpdateFooter();
}

bool UCalendar::SelectDate(SDate date) {
  for (int row = topRows_; row < topRows_ + weekRows_; ++row) {
    for (int column = leftColumns_; column < leftColumns_ + kDateColumns; ++column) {
      for (int half = 0; half <= (IsSplitCell(column, row) ? 1 : 0); ++half) {
        const Hit hit = HitTest(column, row, half);
        if (hit.region != kDate || hit.date != date) continue;
        selectedColumn_ = column;
        selectedRow_ = row;
        selectedHalf_ = half;
        UpdateFooter();
        return true;
      }
    }
  }
  return false;
}

SError UCalendar::LoadBackground(const SString& path) {
  constexpr int kMaxWidth = 480;
  constexpr int kMaxHeight = 320;
  backgroundImage_.Release();
  if (path.IsEmpty()) return SError();
  if (SError e = backgroundImage_.LoadBmp(path)) return e;
  if (backgroundImage_.Width() > kMaxWidth || backgroundImage_.Height() > kMaxHeight) {
    SBitmap cropped;
    if (SError e = cropped.Create(std::min(backgroundImage_.Width(), kMaxWidth),
                                  std::min(backgroundImage_.Height(), kMaxHeight), false, 24)) {
      backgroundImage_.Release();
      return e;
    }
    cropped.Copy(backgroundImage_, SPoint());
    backgroundImage_ = std::move(cropped);
  }
  return SError();
}

SSquare UCalendar::GetBackgroundSize() const { return backgroundImage_.GetSize(); }

}  // namespace slib
