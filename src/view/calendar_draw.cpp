// Drawing the calendar: every cell is painted into the one-cell buffer and
// then copied to the target, so a repaint never flickers and a selection move
// touches only the cells concerned.
#include <algorithm>

#include "slib/language.h"
#include "slib/platform_glyphs.h"
#include "holidays/day_kind.h"
#include "view/calendar.h"

namespace slib {
namespace {

constexpr SColor kPressedShadow{64, 64, 64};
const char* const kWeekdayFallback[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Word `index` (from 0) of a blank-separated list; empty when missing.
SString WordOf(const SString& list, int index) {
  // Takes words off a copy one at a time and stops at the first empty one: for "Jan Feb Mar",
  // index 1 gives "Feb" and index 5 gives an empty string.
  SString rest = list;
  SString word;
  for (int i = 0; i <= index; ++i) {
    word = rest.TakeFirstWord();
    if (word.IsEmpty()) return word;
  }
  return word;
}

// Floor rather than truncating division, so a pixel left of or above the grid maps to a negative
// cell index: -10 / 30 gives -1, not 0.
int FloorDivide(int a, int b) { return static_cast<int>(FloorDiv(a, b)); }

}  // namespace

// In monochrome mode, national holidays, holidays and custom holidays also set a style string for
// the font; semi-holidays and other days leave style untouched, so callers start from an empty
// one.
SColor UCalendar::KindColor(const SString& kind, SString* style) const {
  switch (DayKindOf(kind)) {
    case SDayKind::kNationalHoliday:
      if (settings_.monochromeMode) *style = "BI";
      return settings_.nationalHolidayColor;
    case SDayKind::kHoliday:
      if (settings_.monochromeMode) *style = "B";
      return settings_.holidayColor;
    case SDayKind::kSemiHoliday:
      return settings_.semiHolidayColor;
    case SDayKind::kCustomHoliday:
      if (settings_.monochromeMode) *style = "I";
      return settings_.customHolidayColor;
    default:
      return settings_.normalColor;
  }
}

int UCalendar::ApplyShape(void* window, bool flag, ShapeOperation setShape) const {
  static const SBitmap kNoShape;
  const bool shaped = flag && !backgroundImage_.IsEmpty();
  // Passing the empty bitmap removes the shape; the key is palette index 0 or pure green.
  return setShape(window, shaped ? backgroundImage_ : kNoShape, 0, SColor(0, 255, 0));
}

void UCalendar::ReleaseCaches() {
  glyphBuffer_.clear();
  glyphBuffer_.shrink_to_fit();
  cellBuffer_.Release();
  platform::ReleaseGlyphCaches();
}

void UCalendar::DrawAll(SDrawTarget target, const SRect* update) {
  const int band = HasTitleBand() ? settings_.cellSize.height : 0;
  SRect grid(SPoint(settings_.margin.left, settings_.margin.top + band),
             SSquare(TotalColumns() * settings_.cellSize.width, TotalRows() * settings_.cellSize.height));
  // The area to draw is the grid grown by the margins, joined with the background image's
  // rectangle, then cut to the update rectangle when one is given.
  SRect area = grid.Grow(settings_.margin).Union(backgroundImage_.GetRect());
  if (update) area = area.Intersect(*update);
  if (area.IsEmpty()) return;
  const SPoint origin(settings_.margin.left, settings_.margin.top + band);
  // Right and bottom edges are exclusive, hence the -1; with origin.x 10 and 30-pixel cells,
  // area.left 0 gives column -1, so margin cells are drawn too.
  const int firstColumn = FloorDivide(area.left - origin.x, settings_.cellSize.width);
  const int lastColumn = FloorDivide(area.right - 1 - origin.x, settings_.cellSize.width);
  const int firstRow = FloorDivide(area.top - origin.y, settings_.cellSize.height);
  const int lastRow = FloorDivide(area.bottom - 1 - origin.y, settings_.cellSize.height);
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
  if (cellBuffer_.GetSize() != settings_.cellSize && cellBuffer_.Create(settings_.cellSize.width, settings_.cellSize.height, false, 24)) return;
  const SRect place = CellRect(column, row);
  if (clip && place.Intersect(*clip).IsEmpty()) return;
  const SPoint origin = place.TopLeft();

  // Each cell starts from the background colour and the image part under it, shifted by -origin to
  // line up with client coordinates.
  cellBuffer_.Fill(settings_.backgroundColor);
  if (!backgroundImage_.IsEmpty()) cellBuffer_.Blit(backgroundImage_, -origin);
  // Only half 0 matters for the region; a blank cell draws only its selection frame, and cells
  // with the zero token show only background.
  const Hit hit = HitTest(column, row, 0);
  if (hit.region == kHead) DrawHeaderCell(cellBuffer_, column, row, origin);
  else if (hit.region == kDate) DrawDateCell(cellBuffer_, column, row);
  else if (hit.region == kFoot) DrawFooterCell(cellBuffer_, column, row);
  else if (hit.region == kBlank && column == selectedColumn_ && row == selectedRow_)
    cellBuffer_.FrameRect(cellBuffer_.GetRect().Shrink(SMargin(2, 2, 2, 2)), settings_.selectionColor);

  SRect shown = clip ? place.Intersect(*clip) : place;
  cellBuffer_.Draw(target, origin, &shown);
}

// Draws the part of a text that falls into this cell, the text being centred
// in a box of several cells.
void UCalendar::DrawSpanningText(SBitmap& cell, const SString& text, const SFont& font, SColor color,
                                 int firstColumn, int firstRow, int columns, int rows, int column, int row) {
  if (text.IsEmpty()) return;
  // The box starts at the first spanned cell, measured from this cell: column 3 of a box from
  // column 0 with 30-pixel cells gets offset -90, so each cell draws its own slice.
  const SPoint offset((firstColumn - column) * settings_.cellSize.width, (firstRow - row) * settings_.cellSize.height);
  const SRect box(offset, SSquare(columns * settings_.cellSize.width, rows * settings_.cellSize.height));
  font.DrawText(cell, box, text, glyphBuffer_, nullptr, color);
}

void UCalendar::DrawArrow(SBitmap& cell, const char* arrow, bool selected, SPoint origin) {
  SRect box = cell.GetRect();
  // A pressed, selected arrow looks sunk: the background is redrawn one pixel down and right
  // inside the interior, dark lines mark the top and left edges, and the text moves by one pixel.
  if (selected && pressed_) {
    const SRect interior = SRect(cell.GetRect()).Shrink(SMargin(2, 2, 2, 2));
    if (!backgroundImage_.IsEmpty()) cell.Blit(backgroundImage_, -origin - SPoint(1, 1), 255, nullptr, &interior);
    cell.Line(SPoint(2, 2), SPoint(2, interior.bottom), &interior, kPressedShadow);
    cell.Line(SPoint(2, 2), SPoint(interior.right, 2), &interior, kPressedShadow);
    box.Offset(SPoint(1, 1));
  }
  SFont(settings_.fontFace, settings_.smallFontSize).DrawText(cell, box, SString(arrow), glyphBuffer_, nullptr,
                                          selected ? settings_.selectionColor : settings_.headerColor);
}

void UCalendar::DrawHeaderCell(SBitmap& cell, int column, int row, SPoint origin) {
  const int d = column - leftColumns_;
  const bool selected = column == selectedColumn_ && row == selectedRow_;
  const SFont small(settings_.fontFace, settings_.smallFontSize);
  const SDate first(displayYear_, displayMonth_, 1);
  const SHeaderDesign header = settings_.designs.header;

  // Top-line header: the first and last date columns hold the month arrows that Press reacts to,
  // and the columns between draw slices of header format 0 spread across all seven.
  if (header == SHeaderDesign::kTopLine && row == 0 && d >= 0 && d < kDateColumns) {
    if (d == 0 || d == 6) DrawArrow(cell, d == 0 ? "<<" : ">>", selected, origin);
    else DrawSpanningText(cell, Format(settings_.headerFormats[0], first), small, settings_.headerColor, leftColumns_, 0, 7, 1, column, row);
    return;
  }
  if (header == SHeaderDesign::kLeftColumns && (column == 0 || column == 1) && row >= 0 && row < TotalRows()) {
    // Left-column header: rows 0 and 1 show the month name in a 2 x 2 box, falling back to the
    // month number; rows 2 and 3 use header formats 2 and 3; rows 4 and 5 hold the arrows Press
    // steps by.
    if (row <= 1) {
      SString name = WordOf(settings_.monthNames, displayMonth_ - 1);
      if (name.IsEmpty()) name = SString(std::to_string(displayMonth_).c_str());
      DrawSpanningText(cell, name, SFont(settings_.fontFace, settings_.largeFontSize), settings_.headerColor, 0, 0, 2, 2, column, row);
    } else if (row <= 3) {
      DrawSpanningText(cell, Format(settings_.headerFormats[row], first), small, settings_.headerColor, 0, row, 2, 1, column, row);
    } else if (row <= 5) {
      static const char* const kArrows[2][2] = {{"<<", ">>"}, {"<=", "=>"}};
      DrawArrow(cell, kArrows[row - 4][column], selected, origin);
    }
    return;
  }
  // The weekday row is the last top row; FloorMod keeps a negative firstDayOfWeek in 0..6, and,
  // for example, firstDayOfWeek 1 with column 6 gives weekday 0.
  if (settings_.designs.weekdayIndex == SWeekdayIndexDesign::kShown && row == topRows_ - 1 && d >= 0 && d < kDateColumns) {
    const int weekday = (d + FloorMod(settings_.firstDayOfWeek, 7)) % 7;
    SString name = WordOf(settings_.weekdayNames, weekday);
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
  // The upper half gets height / 2 and the lower half the rest, 15 and 16 for a 31-pixel cell;
  // each half has its own selection frame.
  const int upperHeight = settings_.cellSize.height / 2;
  DrawDate(cell, SRect(0, 0, settings_.cellSize.width, upperHeight), upper.date, true, selected && selectedHalf_ == 0);
  DrawDate(cell, SRect(0, upperHeight, settings_.cellSize.width, settings_.cellSize.height), upper.date + 7, true,
           selected && selectedHalf_ == 1);
}

void UCalendar::DrawDate(SBitmap& cell, const SRect& box, SDate date, bool split, bool selected) {
  if (date == today_) cell.FillRect(SRect(box).Shrink(SMargin(1, 1, 1, 1)), settings_.todayColor);
  if (selected) cell.FrameRect(SRect(box).Shrink(SMargin(2, 2, 2, 2)), settings_.selectionColor);

  int year, month, day;
  date.Decompose(year, month, day);
  const bool displayed = month == displayMonth_;
  SString style;
  SColor color = KindColor(holidays.GetDayKind(date), &style);
  // In the two-month design, dates outside both the displayed and the next month are drawn half
  // transparent.
  if (ShowsTwoMonths() && !displayed && month != displayMonth_ % 12 + 1) color.transparency = 127;
  // Only an unsplit date of the displayed month gets the medium size; split halves and other
  // months use the small size, with the style from KindColor.
  const SFont font(settings_.fontFace, displayed && !split ? settings_.mediumFontSize : settings_.smallFontSize, style);
  font.DrawText(cell, box, SString(std::to_string(day).c_str()), glyphBuffer_, nullptr, color);

  // A memo is marked by a line under the number about one medium font size wide: a 30 x 30 box
  // with size 14 gives m 8, g 8 and a line at y 22 from x 8 to x 22.
  if (memos_.GetPairs().FindIndex(date) >= 0) {
    const int m = std::max(0, (box.Width() - settings_.mediumFontSize) / 2);
    const int g = std::max(2, (box.Height() - settings_.mediumFontSize) / 2);
    const int y = box.top + box.Height() - g;
    cell.Line(SPoint(box.left + m, y), SPoint(box.left + box.Width() - m, y), &box, color);
  }
  DrawCountDown(cell, box, date);
}

void UCalendar::DrawCountDown(SBitmap& cell, const SRect& box, SDate date) {
  if (!settings_.countDownEnabled) return;
  // k counts days from the countdown date; a negative range labels the days up to it, a positive
  // range the days after it, and a range of 0 labels nothing.
  const int k = date - settings_.countDownDate;
  const int range = settings_.countDownRange;
  int n;
  if (range < 0 && k >= range && k <= 0) n = -k;
  else if (range > 0 && k >= 0 && k <= range) n = k;
  else return;
  const int interval = std::max(1, settings_.countDownInterval);
  // Labels appear every interval days and at both ends: range -10 with interval 3 labels 10, 9, 6,
  // 3 and 0 days before, with 0 drawn as a star; interval is at least 1 so the modulo never
  // divides by zero.
  if (n % interval != 0 && n != range && n != -range) return;

  // The label is a translucent white box, two micro font sizes wide, in the box's bottom-right
  // corner, with black text one pixel in.
  const SSquare size(2 * settings_.microFontSize, settings_.microFontSize + 2);
  const SRect label(SPoint(box.right - size.width, box.bottom - size.height), size);
  cell.FillRect(label, SColor(255, 255, 255, 127));
  SRect textBox = label;
  textBox.Offset(SPoint(1, 1));
  SFont(settings_.fontFace, settings_.microFontSize).DrawText(cell, textBox, n == 0 ? SString("*") : SString(std::to_string(n).c_str()),
                                          glyphBuffer_, nullptr, SColor(0, 0, 0));
}

void UCalendar::DrawFooterCell(SBitmap& cell, int column, int row) {
  const int d = column - leftColumns_;
  const SFont small(settings_.fontFace, settings_.smallFontSize);
  if (IsBottomFooter(settings_.designs.footer)) {
    // Bottom footers draw line i on the i-th row below the weeks across the seven date columns;
    // side footers draw it on row topRows_ + i across the right columns. Rows past the last line
    // stay empty.
    const int line = row - topRows_ - weekRows_;
    if (line >= 0 && line < footerLines_.Count() && d >= 0 && d < kDateColumns)
      DrawSpanningText(cell, footerLines_[line], small, settings_.footerColor, leftColumns_, row, kDateColumns, 1, column, row);
  } else if (settings_.designs.footer != SFooterDesign::kNone) {
    const int line = row - topRows_;
    if (line >= 0 && line < footerLines_.Count() && d >= kDateColumns)
      DrawSpanningText(cell, footerLines_[line], small, settings_.footerColor, leftColumns_ + kDateColumns, row,
                       rightColumns_, 1, column, row);
  }
}

}  // namespace slib
