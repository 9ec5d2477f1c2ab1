// UCalendar: the calendar object that lives while the window is shown. It
// holds the displayed month, today, the selection, the designs, colours,
// fonts and formats, the holiday script and the memos, lays the month out as
// one grid of equal cells, and draws itself cell by cell.
//
// The grid: leftColumns + 7 + rightColumns columns by topRows + weekRows +
// bottomRows rows of cellSize pixels, inside `margin`, below a title band of
// one cell height when the window is shaped by a background image.
#pragma once

#include <cstdint>

#include "dates/date.h"
#include "holidays/holiday_script.h"
#include "slib/array.h"
#include "slib/color.h"
#include "slib/font.h"
#include "slib/geometry.h"
#include "slib/string.h"
#include "slib/text.h"
#include "slib/token.h"
#include "view/bitmap.h"
#include "view/calendar_settings.h"
#include "view/memo_store.h"

namespace slib {

class UCalendar {
 public:
  // Regions of the grid and of the title band.
  static constexpr SToken kHead{"head"};
  static constexpr SToken kDate{"date"};
  static constexpr SToken kBlank{"blnc"};
  static constexpr SToken kFoot{"foot"};
  static constexpr SToken kExit{"exit"};
  static constexpr SToken kMinimize{"mini"};
  static constexpr SToken kTitle{"titl"};

  struct Hit {
    SToken region;  // 0 outside every region
    SDate date;     // for kDate
  };

  // Today's month and the default settings.
  UCalendar();

  // ---- Settings ----
  const UCalendarSettings& GetSettings() const { return settings_; }
  // Takes every setting at once: clamps the designs and the cell size, lays
  // the grid out again and remakes the footer lines.
  void ApplySettings(const UCalendarSettings& settings);
  // Changes only the designs (the shell's design menu); values out of range
  // become 0.
  void SetDesign(const SDesigns& designs);
  const SDesigns& Designs() const { return settings_.designs; }

  SHolidayScript holidays;

  // ---- Geometry ----
  int LeftColumns() const { return leftColumns_; }
  int TopRows() const { return topRows_; }
  int RightColumns() const { return rightColumns_; }
  int BottomRows() const { return bottomRows_; }
  int WeekRows() const { return weekRows_; }
  int TotalColumns() const { return leftColumns_ + kDateColumns + rightColumns_; }
  int TotalRows() const { return topRows_ + weekRows_ + bottomRows_; }

  SSquare GetCellSize() const { return settings_.cellSize; }
  // The client size the window needs, at least the background image's.
  SSquare GetClientSize() const;
  bool HasTitleBand() const { return settings_.shapeWindow && !backgroundImage_.IsEmpty(); }
  // The client rectangle of a grid cell (column and row may lie outside the
  // grid for the cells that cover the margins).
  SRect CellRect(int column, int row) const;

  // ---- Month, today and selection ----
  int DisplayYear() const { return displayYear_; }
  int DisplayMonth() const { return displayMonth_; }
  SDate Today() const { return today_; }
  int SelectedColumn() const { return selectedColumn_; }
  int SelectedRow() const { return selectedRow_; }
  int SelectedHalf() const { return selectedHalf_; }
  bool IsPressed() const { return pressed_; }

  // The region of a cell and, for a date cell, its date (the lower date of a
  // split cell when half is 1).
  Hit HitTest(int column, int row, int half) const;
  // The region and date of the selection, the title band included.
  Hit HitTestSelection() const;
  // Moves the selection to the cell under a client point; true when it changed.
  bool PointerMoved(SPoint point);
  // Moves the selection by one cell (dx, dy in -1..1) inside the date area.
  bool MoveSelection(int dx, int dy);
  // The left button went down on the selection: the arrows step the month.
  // True when the displayed month changed.
  bool Press();
  void SetPressed(bool pressed) { pressed_ = pressed; }
  // Steps the displayed month, kept within January 1 .. December 3999.
  void StepMonth(int months);
  void SetMonth(int year, int month);
  // Reads the local date, and shows its month.
  void UpdateToday();
  // Takes a date as today (the command-line tool renders any day as today).
  void SetToday(SDate date) { today_ = date; }
  // Selects the cell (or half of a split cell) that shows the date in the
  // displayed month's grid; false when no date cell shows it.
  bool SelectDate(SDate date);
  // Whether the cell lies in the last week row and holds a second date below.
  bool IsSplitCell(int column, int row) const;

  // ---- Texts ----
  // The lines that describe the selected date under the current footer design.
  const SArray<SString>& FooterLines() const { return footerLines_; }
  // Rebuilds the footer lines; a selection that is no longer a split cell
  // goes back to its upper half first.
  void UpdateFooter();
  // Replaces header and footer formats with the non-empty lines 1-4 and 5-8
  // of format.txt; a file that cannot be read changes nothing.
  void LoadFormats(const SString& path);
  // The window title: the month with the title-bar header, else the
  // application title.
  SString GetTitle() const;
  // The month as plain text: Sunday first, Japanese texts, six week rows of
  // 20 bytes (the clipboard copy).
  SText GetCopyText() const;
  // A date in a format, with the calendar's era table.
  SString Format(const SString& format, SDate date) const;

  // ---- Memos ----
  SString FindMemo(SDate date) const { return memos_.FindMemo(date); }
  bool SetMemo(SDate date, const SString& text);
  SError LoadMemos(const SString& path);
  // Writes the memo file with a comment line dated now, replacing it safely.
  SError SaveMemos(const SString& path) const;
  const UMemoStore& Memos() const { return memos_; }
  // Takes over memos that were never saved (a failed save keeps them for the
  // next calendar object).
  void SetMemos(const UMemoStore& memos);

  // ---- Background image and drawing ----
  // An empty path releases the image; a larger image is cut to its top-left
  // 480 x 320 pixels.
  SError LoadBackground(const SString& path);
  SSquare GetBackgroundSize() const;
  const SBitmap& BackgroundImage() const { return backgroundImage_; }
  // Draws every cell that meets the update rectangle (all when null).
  void DrawAll(SDrawTarget target, const SRect* update = nullptr);
  // Draws one cell, clipped to clip when given.
  void DrawCell(SDrawTarget target, int column, int row, const SRect* clip = nullptr);
  // Draws the footer: every cell right of the date columns or below the weeks.
  void DrawOuterCells(SDrawTarget target);
  // Drops the cell and glyph buffers (made again at the next draw).
  void ReleaseCaches();
  // The shell's window-shape operation: cuts a window to the pixels of an
  // image that are not the key (palette index for images of 8 bits or
  // fewer, else colour); the empty image removes the shape.
  using ShapeOperation = int (*)(void* window, const SBitmap& image, int keyIndex, SColor keyColor);
  // With flag set and a background image, gives the window the shape of the
  // image's pixels that are not pure green (palette index 0 for indexed
  // images); otherwise removes the shape. The operation's result.
  int ApplyShape(void* window, bool flag, ShapeOperation setShape) const;

 private:
  static constexpr int kDateColumns = 7;

  SDate DateOfCell(int dateColumn, int weekRow) const;
  // The selection is on a split cell.
  bool SelectionIsSplit() const { return IsSplitCell(selectedColumn_, selectedRow_); }
  void NormaliseMonth(int64_t year, int64_t month);
  SString FormatFooterSlot(int slot, SDate date) const;

  void DrawHeaderCell(SBitmap& cell, int column, int row, SPoint origin);
  void DrawDateCell(SBitmap& cell, int column, int row);
  void DrawDate(SBitmap& cell, const SRect& box, SDate date, bool split, bool selected);
  void DrawCountDown(SBitmap& cell, const SRect& box, SDate date);
  void DrawFooterCell(SBitmap& cell, int column, int row);
  void DrawArrow(SBitmap& cell, const char* arrow, bool selected, SPoint origin);
  void DrawSpanningText(SBitmap& cell, const SString& text, const SFont& font, SColor color,
                        int firstColumn, int firstRow, int columns, int rows, int column, int row);
  SColor KindColor(const SString& kind, SString* style) const;

  // The date area shows the displayed month and the next one.
  bool ShowsTwoMonths() const { return settings_.designs.lines == SLinesDesign::kTwoMonths; }
  // Lays the grid out for the designs.
  void LayOut();

  UCalendarSettings settings_;
  int selectedColumn_ = -1, selectedRow_ = -1, selectedHalf_ = 0;
  int displayYear_ = 1, displayMonth_ = 1;
  SDate today_;
  int weekRows_ = 5, leftColumns_ = 0, topRows_ = 2, rightColumns_ = 0, bottomRows_ = 2;
  bool pressed_ = false;
  SPoint lastPointer_;
  SBitmap backgroundImage_;
  SBitmap cellBuffer_;
  SGlyphBuffer glyphBuffer_;
  SArray<SString> footerLines_;
  UMemoStore memos_;
};

}  // namespace slib
