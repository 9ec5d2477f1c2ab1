/*
 * Keeps the calendar's state: the displayed month, today, the selected cell and the grid layout
 * taken from the designs. ApplySettings and SetDesign normalise the designs and call LayOut, whose
 * row and column counts the hit tests, selection moves and arrow presses read. The selection is a
 * grid column and row plus a half for split cells. The methods that move the selection or the
 * month end in UpdateFooter so the footer lines follow.
 */
#include "view/calendar.h"

#include <algorithm>

#include "formatting/default_formats.h"
#include "slib/font.h"
#include "slib/language.h"

namespace slib {
namespace {

// Bounds for NormaliseMonth: a step before year 1 lands on January of year 1, and one past 3999
// lands on December 3999.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 3999;

// Columns right of and rows below the date area for each footer design.
constexpr struct {
  // LayOut indexes this by the footer design's integer value, so the entries follow
  // SFooterDesign's order; entry 3 puts three footer columns right of the dates.
  int rightColumns, bottomRows;
} kFooterShapes[kDesignCount<SFooterDesign>] = {{0, 1}, {0, 2}, {0, 3}, {3, 0}, {4, 0}, {0, 0}};

bool SameMonth(SDate date, int year, int month) {
  int y, m, d;
  date.Decompose(y, m, d);
  return y == year && m == month;
}

}  // namespace

UCalendar::UCalendar() {
  today_ = SDate::Today();
  displayYear_ = today_.GetYear();
  displayMonth_ = today_.GetMonth();
  ApplySettings(settings_);
}

void UCalendar::ApplySettings(const UCalendarSettings& settings) {
  if (&settings != &settings_) settings_ = settings;
  settings_.designs = settings_.designs.Normalised();
  const SSquare cell = settings_.cellSize = ClampCellSize(settings_.cellSize);
  if (cellBuffer_.GetSize() != cell) cellBuffer_.Create(cell.width, cell.height, false, 24);
  // LayOut runs before UpdateFooter so the footer is built against the new row and column counts.
  LayOut();
  UpdateFooter();
}

void UCalendar::SetDesign(const SDesigns& designs) {
  settings_.designs = designs.Normalised();
  LayOut();
  UpdateFooter();
}

void UCalendar::LayOut() {
  const SDesigns& d = settings_.designs;
  leftColumns_ = d.header == SHeaderDesign::kLeftColumns ? 2 : 0;
  topRows_ = (d.header == SHeaderDesign::kTopLine ? 1 : 0) + (d.weekdayIndex == SWeekdayIndexDesign::kShown ? 1 : 0);
  weekRows_ = d.lines == SLinesDesign::kSixWeeks ? 6 : d.lines == SLinesDesign::kFiveWeeks ? 5 : 10;
  rightColumns_ = kFooterShapes[static_cast<int>(d.footer)].rightColumns;
  bottomRows_ = kFooterShapes[static_cast<int>(d.footer)].bottomRows;
}

SSquare UCalendar::GetClientSize() const {
  int width = settings_.margin.Horizontal() + TotalColumns() * settings_.cellSize.width;
  int height = settings_.margin.Vertical() + (TotalRows() + (HasTitleBand() ? 1 : 0)) * settings_.cellSize.height;
  // Example: margins 4 + 4 and seven 30-pixel columns give width 218, which a 300-pixel-wide
  // background image raises to 300.
  return SSquare(std::max(width, backgroundImage_.Width()), std::max(height, backgroundImage_.Height()));
}

SRect UCalendar::CellRect(int column, int row) const {
  const int band = HasTitleBand() ? settings_.cellSize.height : 0;
  SPoint origin(settings_.margin.left + column * settings_.cellSize.width, settings_.margin.top + band + row * settings_.cellSize.height);
  return SRect(origin, settings_.cellSize);
}

SDate UCalendar::DateOfCell(int dateColumn, int weekRow) const {
  return SDate::GridDate(displayYear_, displayMonth_, dateColumn, settings_.firstDayOfWeek, weekRow);
}

bool UCalendar::IsSplitCell(int column, int row) const {
  const int a = column - leftColumns_;
  const int b = row - topRows_;
  // Only the last week row splits, and only when the date a week below is still in the displayed
  // month: in a five-row grid the last-row cell for the 24th also holds the 31st.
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
    if (!settings_.showNeighbourMonths && month != displayMonth_) {
      // displayMonth_ % 12 + 1 is the following month with December wrapping: 12 % 12 + 1 = 1.
      const bool nextMonthShown = ShowsTwoMonths() && month == displayMonth_ % 12 + 1;
      if (!nextMonthShown) return {kBlank, SDate()};
    }
    // Half 1 names the lower date of a split cell, one week after the upper one.
    return {kDate, half == 1 ? date + 7 : date};
  }
  if (a < kDateColumns + rightColumns_ && b < weekRows_ + bottomRows_) return {kFoot, SDate()};
  return {SToken(), SDate()};
}

UCalendar::Hit UCalendar::HitTestSelection() const {
  // Uses the raw client point from PointerMoved: the rightmost cell width of the band is the exit
  // button, the next one is minimise, and the rest is the title.
  if (HasTitleBand() && lastPointer_.y < settings_.cellSize.height) {
    const int width = GetClientSize().width;
    if (lastPointer_.x >= width - settings_.cellSize.width) return {kExit, SDate()};
    if (lastPointer_.x >= width - 2 * settings_.cellSize.width) return {kMinimize, SDate()};
    return {kTitle, SDate()};
  }
  return HitTest(selectedColumn_, selectedRow_, selectedHalf_);
}

bool UCalendar::PointerMoved(SPoint point) {
  lastPointer_ = point;
  // Margin and title band are removed so that p is relative to the top-left of grid cell (0, 0).
  SPoint p = point - SPoint(settings_.margin.left, settings_.margin.top);
  if (HasTitleBand()) p.y -= settings_.cellSize.height;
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
  // On a split cell the pointer's height inside the cell picks the half: with height 30, p.y % 30
  // = 20 gives 20 / 15 = 1, the lower half.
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
    SHeaderDesign header;
    int column, row, months;
  };
  constexpr SHeaderDesign kTop = SHeaderDesign::kTopLine;
  constexpr SHeaderDesign kLeft = SHeaderDesign::kLeftColumns;
  // Each entry gives a header design, the absolute grid cell of an arrow and its step in months;
  // rows 4 and 5 of the left columns step a month and a year.
  static constexpr Arrow kArrows[] = {{kTop, 0, 0, -1}, {kTop, 6, 0, 1},    {kLeft, 0, 4, -1},
                                      {kLeft, 1, 4, 1}, {kLeft, 0, 5, -12}, {kLeft, 1, 5, 12}};
  const SHeaderDesign header = settings_.designs.header;
  for (const Arrow& arrow : kArrows) {
    if (arrow.header != header || arrow.column != selectedColumn_ || arrow.row != selectedRow_) continue;
    // With no top rows, five weeks and no footer rows, TotalRows() is 5, so a selection on row 5
    // never steps the year.
    if (header == kLeft && selectedRow_ >= TotalRows()) continue;
    StepMonth(arrow.months);
    return true;
  }
  UpdateFooter();
  return false;
}

void UCalendar::NormaliseMonth(int64_t year, int64_t month) {
  // Months count from 0 here so that floor division folds them into years.
  const int64_t months = year * 12 + (month - 1);
  // Example: stepping back from January 2024 gives months = 24288 - 1 = 24287, y = 2023 and m =
  // 24287 - 24276 + 1 = 12, December 2023; 64-bit arithmetic keeps large steps from overflowing.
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
  // Scans the date area cell by cell, trying both halves of split cells; going through HitTest
  // keeps blanked neighbour-month dates unselectable, and the first match wins.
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
    // Oversized images keep their top-left corner, so 640 x 480 becomes 480 x 320; if the smaller
    // bitmap cannot be made, the image is dropped and the error returned.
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
