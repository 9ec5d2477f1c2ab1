/*
 * Unit tests of UCalendar's layout, hit testing, selection, month stepping, texts and memo file,
 * all driven through its public methods. Settings changes go through Change, which copies
 * GetSettings, edits the copy and hands it to ApplySettings, so each test sees what applying
 * derives (clamped cells, normalised designs, a refreshed footer). Tests pin months whose weekday
 * layout is known, such as August 2020 for the split sixth week. ScopedLocale fixes the code page
 * and language wherever text is compared.
 */
#include "view/calendar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "slib/language.h"
#include "slib/message.h"
#include "support/scratch_folder.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::ScopedLocale;

// Copies the bytes into a std::string so expectations compare directly against literals and
// Encoded results.
std::string Str(const SString& s) { return std::string(s.View()); }

// Applies a change of settings the way the shell does.
void Change(UCalendar& c, const std::function<void(UCalendarSettings&)>& edit) {
  // A copy is edited and reapplied because the tests rely on ApplySettings to clamp and normalise,
  // as CellSizesAreClamped shows.
  UCalendarSettings settings = c.GetSettings();
  edit(settings);
  c.ApplySettings(settings);
}

// The centre of a grid cell, in client coordinates.
SPoint CellCentre(const UCalendar& c, int column, int row) {
  SRect r = c.CellRect(column, row);
  // Integer halving: for a 32 x 24 cell the point lies 16 and 12 pixels in from the cell's
  // top-left corner.
  return SPoint(r.left + r.Width() / 2, r.top + r.Height() / 2);
}

TEST(UCalendarLayout, DefaultGridAndClientSize) {
  UCalendar c;
  EXPECT_EQ(c.TotalColumns(), 7);
  EXPECT_EQ(c.TotalRows(), 9);
  EXPECT_EQ(c.GetCellSize(), SSquare(32, 24));
  // Margins plus grid: 4 + 7 x 32 + 4 = 232 wide and 4 + 9 x 24 + 4 = 224 high, the nine rows
  // being two top rows, five weeks and the two rows of the kBottom2 footer.
  EXPECT_EQ(c.GetClientSize(), SSquare(232, 224));
  // No selection yet, so the column reads -1.
  EXPECT_EQ(c.SelectedColumn(), -1);
  EXPECT_EQ(c.DisplayYear(), c.Today().GetYear());
  EXPECT_EQ(c.DisplayMonth(), c.Today().GetMonth());
}

TEST(UCalendarLayout, DesignsShapeTheGrid) {
  struct Case {
    int header, index, footer, lines;
    int left, top, right, bottom, weeks;
  };
  // Each row gives the header, index, footer and lines numbers, then the expected left, top, right
  // and bottom bands and the week rows. For example, {2, 1, 3, 1} is the title bar with the index
  // hidden: no top rows, three right columns for kRight3 and five weeks. The last two rows show
  // that out-of-range numbers become the zero value of each enum (top line, index shown, kBottom1,
  // six weeks), not the struct's defaults.
  const Case cases[] = {
      {1, 1, 5, 0, 2, 0, 0, 0, 6},  {0, 0, 0, 1, 0, 2, 0, 1, 5}, {2, 0, 2, 2, 0, 1, 0, 3, 10},
      {2, 1, 3, 1, 0, 0, 3, 0, 5},  {0, 1, 4, 0, 0, 1, 4, 0, 6}, {3, 2, 6, 3, 0, 2, 0, 1, 6},
      {-1, -1, -1, -1, 0, 2, 0, 1, 6},
  };
  for (const Case& k : cases) {
    UCalendar c;
    c.SetDesign({static_cast<SHeaderDesign>(k.header), static_cast<SWeekdayIndexDesign>(k.index),
                 static_cast<SLinesDesign>(k.lines), static_cast<SFooterDesign>(k.footer)});
    EXPECT_EQ(c.LeftColumns(), k.left) << k.header;
    EXPECT_EQ(c.TopRows(), k.top) << k.header << k.index;
    EXPECT_EQ(c.RightColumns(), k.right) << k.footer;
    EXPECT_EQ(c.BottomRows(), k.bottom) << k.footer;
    EXPECT_EQ(c.WeekRows(), k.weeks) << k.lines;
  }
  UCalendar c;
  // Changing only the footer keeps the other designs at their defaults. kRight3 adds three columns
  // to the seven, giving 10.
  Change(c, [](UCalendarSettings& s) { s.designs.footer = SFooterDesign::kRight3; });
  EXPECT_EQ(c.Designs().header, SHeaderDesign::kTopLine);
  EXPECT_EQ(c.Designs().lines, SLinesDesign::kFiveWeeks);
  EXPECT_EQ(c.TotalColumns(), 10);
}

TEST(UCalendarLayout, CellSizesAreClamped) {
  UCalendar c;
  // Both sides are out of range in opposite directions, and each is clamped to its own bound.
  Change(c, [](UCalendarSettings& s) { s.cellSize = SSquare(4, 300); });
  EXPECT_EQ(c.GetCellSize(), SSquare(8, 256));
  Change(c, [](UCalendarSettings& s) { s.cellSize = SSquare(40, 30); });
  // The 4-pixel margins on each side plus 7 columns and 9 rows of the new 40 x 30 cell.
  EXPECT_EQ(c.GetClientSize(), SSquare(8 + 7 * 40, 8 + 9 * 30));
}

TEST(UCalendarHitTest, RegionsAndDates) {
  UCalendar c;
  c.SetMonth(2024, 3);  // 1 March 2024 is a Friday
  // HitTest takes column, row and half. Row 0 is the header.
  EXPECT_EQ(c.HitTest(0, 0, 0).region, UCalendar::kHead);
  // A column left of the grid in a week row is pinned as kHead.
  EXPECT_EQ(c.HitTest(-1, 5, 0).region, UCalendar::kHead);
  // Row 2 is the first week. With Sunday first and March starting on a Friday, columns 0..4 hold
  // late February, which is blank while neighbour months are hidden.
  EXPECT_EQ(c.HitTest(0, 2, 0).region, UCalendar::kBlank);  // 25 February
  UCalendar::Hit first = c.HitTest(5, 2, 0);
  EXPECT_EQ(first.region, UCalendar::kDate);
  EXPECT_EQ(first.date, SDate(2024, 3, 1));
  // Row 7 is the first row after two top rows and five weeks, so it belongs to the footer.
  EXPECT_EQ(c.HitTest(0, 7, 0).region, UCalendar::kFoot);
  // Column 7 and row 9 lie past the 7 x 9 grid and give an empty region token.
  EXPECT_EQ(c.HitTest(7, 3, 0).region, SToken());
  EXPECT_EQ(c.HitTest(0, 9, 0).region, SToken());

  Change(c, [](UCalendarSettings& s) { s.showNeighbourMonths = true; });
  EXPECT_EQ(c.HitTest(0, 2, 0).date, SDate(2024, 2, 25));
  // The first weekday shifts column 0: Monday first gives 26 February, and Friday first makes
  // column 0 the 1st itself.
  Change(c, [](UCalendarSettings& s) { s.firstDayOfWeek = 1; });
  EXPECT_EQ(c.HitTest(0, 2, 0).date, SDate(2024, 2, 26));
  Change(c, [](UCalendarSettings& s) { s.firstDayOfWeek = 5; });
  EXPECT_EQ(c.HitTest(0, 2, 0).date, SDate(2024, 3, 1));

  c.SetMonth(1, 1);  // the week before 1 January of year 1 lies in year 0
  // Sunday first brings back a leading week before 1 January of year 1. That week stays kBlank
  // even though neighbour months are still shown.
  Change(c, [](UCalendarSettings& s) { s.firstDayOfWeek = 0; });
  EXPECT_EQ(c.HitTest(0, 2, 0).region, UCalendar::kBlank);
}

TEST(UCalendarHitTest, FiveLineDesignSplitsTheSixthWeek) {
  UCalendar c;
  c.SetMonth(2020, 8);  // starts on a Saturday and has 31 days
  // Five week rows cannot hold 31 days starting from a Saturday, so the sixth week (30 and 31)
  // shares row 6 with 23 to 29.
  ASSERT_EQ(c.WeekRows(), 5);
  // Only columns 0 and 1 of row 6 are split: 23/30 and 24/31.
  EXPECT_TRUE(c.IsSplitCell(0, 6));
  EXPECT_TRUE(c.IsSplitCell(1, 6));
  EXPECT_FALSE(c.IsSplitCell(2, 6));
  EXPECT_FALSE(c.IsSplitCell(0, 5));

  const SRect cell = c.CellRect(1, 6);
  // A point near the top selects the upper half (the 24th); near the bottom it selects the lower
  // half (the 31st).
  EXPECT_TRUE(c.PointerMoved(SPoint(cell.left + 3, cell.top + 2)));
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 24));
  EXPECT_TRUE(c.PointerMoved(SPoint(cell.left + 3, cell.bottom - 2)));
  EXPECT_EQ(c.SelectedHalf(), 1);
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 31));
  // A move that stays in the same cell and half returns false.
  EXPECT_FALSE(c.PointerMoved(SPoint(cell.left + 4, cell.bottom - 1)));

  // Keys: down on the upper half only changes the half; up goes back.
  c.PointerMoved(SPoint(cell.left + 3, cell.top + 2));
  c.MoveSelection(0, 1);
  EXPECT_EQ(c.SelectedRow(), 6);
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 31));
  c.MoveSelection(0, -1);
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 24));
  // Moving from a lower half onto a cell without one shows that cell's own date.
  c.MoveSelection(0, 1);
  c.MoveSelection(1, 0);
  c.MoveSelection(1, 0);
  EXPECT_EQ(c.SelectedHalf(), 0);
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 25 + 1));
}

TEST(UCalendarHitTest, TheLowerHalfGoesWhenTheCellIsNoLongerSplit) {
  struct Case {
    const char* what;
    void (*change)(UCalendar&);
    // The case "today's month" moves to the real current month, so only consistency can be checked
    // there.
    SDate selected;  // null: whatever today's month shows
  };
  // Traces with the selection on column 1, row 6: six lines turn row 6 into 23..29; September 2020
  // puts 28 there; July 2020 puts 27 there; Monday first splits column 0 instead (24/31) and
  // leaves 25 in column 1; a footer change keeps the split and the 31st.
  const Case cases[] = {
      {"six lines", [](UCalendar& c) { Change(c, [](UCalendarSettings& s) { s.designs.lines = SLinesDesign::kSixWeeks; }); },
       SDate(2020, 8, 24)},
      {"another month", [](UCalendar& c) { c.SetMonth(2020, 9); }, SDate(2020, 9, 28)},
      {"a month step", [](UCalendar& c) { c.StepMonth(-1); }, SDate(2020, 7, 27)},
      {"another first weekday", [](UCalendar& c) { Change(c, [](UCalendarSettings& s) { s.firstDayOfWeek = 1; }); },
       SDate(2020, 8, 25)},
      {"today's month", [](UCalendar& c) { c.UpdateToday(); }, SDate()},
      {"a footer design",  // the cell is still split
       [](UCalendar& c) { Change(c, [](UCalendarSettings& s) { s.designs.footer = SFooterDesign::kBottom1; }); },
       SDate(2020, 8, 31)},
  };
  for (const Case& k : cases) {
    UCalendar c;
    c.SetMonth(2020, 8);
    ASSERT_TRUE(c.SelectDate(SDate(2020, 8, 31)));  // the lower half of column 1, row 6
    k.change(c);
    // This holds for every case: a lower half survives only on a cell that is still split.
    EXPECT_TRUE(c.SelectedHalf() == 0 || c.IsSplitCell(c.SelectedColumn(), c.SelectedRow())) << k.what;
    const SDate shown = c.HitTestSelection().date;
    if (!k.selected.IsNull()) {
      EXPECT_EQ(shown, k.selected) << k.what;
    } else {
      // Without a fixed date, the shown date must match a fresh hit test and lie in the displayed
      // month.
      EXPECT_EQ(shown, c.HitTest(c.SelectedColumn(), c.SelectedRow(), c.SelectedHalf()).date) << k.what;
      if (!shown.IsNull()) {
        EXPECT_EQ(shown.GetMonth(), c.DisplayMonth()) << k.what;
      }
    }
  }
}

TEST(UCalendarHitTest, TwoMonthDisplay) {
  UCalendar c;
  Change(c, [](UCalendarSettings& s) { s.designs.lines = SLinesDesign::kTwoMonths; });
  c.SetMonth(2024, 1);
  // Ten consecutive weeks from January's first week: row 5 starts on 4 February and row 9 covers 3
  // to 9 March.
  EXPECT_EQ(c.WeekRows(), 10);
  // Row 5 of January 2024 (Monday the 1st) holds 4 February to 10 February.
  EXPECT_EQ(c.HitTest(0, 2 + 5, 0).date, SDate(2024, 2, 4));
  // Row 9 reaches March: blank without neighbour months.
  EXPECT_EQ(c.HitTest(6, 2 + 9, 0).region, UCalendar::kBlank);
  Change(c, [](UCalendarSettings& s) { s.showNeighbourMonths = true; });
  // With neighbour months shown, row 9, column 6 is 9 March.
  EXPECT_EQ(c.HitTest(6, 2 + 9, 0).date, SDate(2024, 3, 9));
  c.SetMonth(2023, 12);  // after December comes January
  Change(c, [](UCalendarSettings& s) { s.showNeighbourMonths = false; });
  // December's grid starts on 26 November, so row 9 covers 28 January to 3 February. January
  // counts as the second month and is shown, but 3 February is blank.
  EXPECT_EQ(c.HitTest(0, 2 + 9, 0).date, SDate(2024, 1, 28));
  EXPECT_EQ(c.HitTest(6, 2 + 9, 0).region, UCalendar::kBlank);
}

TEST(UCalendarSelection, PointerAndKeys) {
  UCalendar c;
  c.SetMonth(2024, 3);
  // A pointer in the left margin counts as column 0.
  EXPECT_TRUE(c.PointerMoved(SPoint(1, CellCentre(c, 0, 3).y)));
  EXPECT_EQ(c.SelectedColumn(), 0);
  EXPECT_EQ(c.SelectedRow(), 3);
  EXPECT_EQ(c.HitTestSelection().date, SDate(2024, 3, 3));
  // A second move within the same cell reports no change.
  EXPECT_FALSE(c.PointerMoved(SPoint(2, CellCentre(c, 0, 3).y)));

  c.PointerMoved(CellCentre(c, 3, 0));  // the header: keys jump to the middle
  // The middle of columns 0..6 and of week rows 2..6 is (3, 4), and the (1, 0) step itself is not
  // applied on this jump.
  c.MoveSelection(1, 0);
  EXPECT_EQ(c.SelectedColumn(), 3);
  EXPECT_EQ(c.SelectedRow(), 4);
  // The path is (2, 3), then (1, 2), then (0, 2) twice: each step is clamped at column 0 and at
  // the first week row rather than entering the header.
  c.MoveSelection(-1, -1);
  c.MoveSelection(-1, -1);
  c.MoveSelection(-1, -1);
  c.MoveSelection(-1, -1);
  EXPECT_EQ(c.SelectedColumn(), 0);
  EXPECT_EQ(c.SelectedRow(), 2);
}

TEST(UCalendarSelection, TitleBand) {
  ScratchFolder folder;
  SBitmap image;
  image.Create(40, 20, false, 24);
  folder.Write("bg.bmp", image.ToBmpFile());
  UCalendar c;
  // shapeWindow together with a loaded background image makes the title band. The 40 x 20 image is
  // below the size at which images are cut.
  Change(c, [](UCalendarSettings& s) { s.shapeWindow = true; });
  ASSERT_FALSE(c.LoadBackground(folder.Path("bg.bmp")));
  ASSERT_TRUE(c.HasTitleBand());
  const int width = c.GetClientSize().width;
  // The band adds 24 pixels above the default height of 224.
  EXPECT_EQ(c.GetClientSize().height, 224 + 24);
  // Along the band, the rightmost pixel is the exit button, 40 pixels in from the right is
  // minimize, and the left part is the title.
  c.PointerMoved(SPoint(width - 1, 3));
  EXPECT_EQ(c.HitTestSelection().region, UCalendar::kExit);
  c.PointerMoved(SPoint(width - 40, 3));
  EXPECT_EQ(c.HitTestSelection().region, UCalendar::kMinimize);
  c.PointerMoved(SPoint(10, 3));
  EXPECT_EQ(c.HitTestSelection().region, UCalendar::kTitle);
  c.PointerMoved(SPoint(10, 4 + 24 + 30));  // below the band: row 1 of the grid
  EXPECT_EQ(c.SelectedRow(), 1);
}

TEST(UCalendarSelection, SelectDate) {
  UCalendar c;
  c.SetMonth(2020, 8);
  EXPECT_TRUE(c.SelectDate(SDate(2020, 8, 31)));  // the lower half of a split cell
  EXPECT_EQ(c.SelectedHalf(), 1);
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 31));
  EXPECT_TRUE(c.SelectDate(SDate(2020, 8, 5)));
  EXPECT_EQ(c.SelectedHalf(), 0);
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 5));
  // A date outside the displayed month is refused and leaves the previous selection in place.
  EXPECT_FALSE(c.SelectDate(SDate(2020, 9, 5)));
  EXPECT_EQ(c.HitTestSelection().date, SDate(2020, 8, 5));
}

TEST(UCalendarMonths, StepsAreClamped) {
  struct Case {
    int year, month, step, wantYear, wantMonth;
  };
  // Each case is year, month, step, then the expected year and month. Steps stop at January of
  // year 1 and December 3999, even for steps near the limits of int.
  const Case cases[] = {{1, 1, -1, 1, 1},       {3999, 12, 1, 3999, 12}, {1, 3, -12, 1, 1},
                        {2024, 11, 3, 2025, 2}, {2024, 1, -1, 2023, 12}, {2024, 5, -1300000000, 1, 1},
                        {2024, 5, 2000000000, 3999, 12}};
  for (const Case& k : cases) {
    UCalendar c;
    c.SetMonth(k.year, k.month);
    c.StepMonth(k.step);
    EXPECT_EQ(c.DisplayYear(), k.wantYear) << k.year << "/" << k.month << " " << k.step;
    EXPECT_EQ(c.DisplayMonth(), k.wantMonth) << k.year << "/" << k.month << " " << k.step;
  }
  UCalendar c;
  // An out-of-range month is carried into the year: month 14 of 2024 is February 2025.
  c.SetMonth(2024, 14);
  EXPECT_EQ(c.DisplayYear(), 2025);
  EXPECT_EQ(c.DisplayMonth(), 2);
  // Year 0 is below the range and becomes January of year 1, so the month is reset as well.
  c.SetMonth(0, 5);
  EXPECT_EQ(c.DisplayYear(), 1);
  EXPECT_EQ(c.DisplayMonth(), 1);
}

TEST(UCalendarMonths, ArrowsStepTheMonth) {
  UCalendar c;
  c.SetMonth(2024, 6);
  // In the top-line header, columns 0 and 6 step back and forward one month. Column 3 is not a
  // button, so Press returns false.
  c.PointerMoved(CellCentre(c, 0, 0));
  EXPECT_TRUE(c.Press());
  EXPECT_EQ(c.DisplayMonth(), 5);
  c.PointerMoved(CellCentre(c, 6, 0));
  EXPECT_TRUE(c.Press());
  EXPECT_EQ(c.DisplayMonth(), 6);
  c.PointerMoved(CellCentre(c, 3, 0));
  EXPECT_FALSE(c.Press());

  // With the left-column header, row 4 steps by a month and row 5 by a year. From June 2024 the
  // presses give May 2024, June 2024, June 2023 and June 2024.
  Change(c, [](UCalendarSettings& s) { s.designs.header = SHeaderDesign::kLeftColumns; });
  const struct {
    int column, row, year, month;
  } presses[] = {{0, 4, 2024, 5}, {1, 4, 2024, 6}, {0, 5, 2023, 6}, {1, 5, 2024, 6}};
  for (const auto& p : presses) {
    c.PointerMoved(CellCentre(c, p.column, p.row));
    EXPECT_TRUE(c.Press());
    EXPECT_EQ(c.DisplayYear(), p.year);
    EXPECT_EQ(c.DisplayMonth(), p.month);
  }
}

TEST(UCalendarText, CopyOfFebruary2009) {
  ScopedLocale ja(932, "ja");
  UCalendar c;
  c.SetMonth(2009, 2);
  SText lines = c.GetCopyText();
  // Eight lines: the month line, the weekday names and always six week rows, though February 2009
  // (Sunday the 1st, 28 days) fills only four.
  ASSERT_EQ(lines.Count(), 8);
  EXPECT_EQ(Str(lines[0]), Encoded("2009年 2月", 932));
  EXPECT_EQ(Str(lines[1]), Encoded("日 月 火 水 木 金 土", 932));
  // Days 1 to 9 use full-width digits, two bytes each in code page 932, so each row stays 20 bytes
  // long.
  EXPECT_EQ(Str(lines[2]), Encoded("１ ２ ３ ４ ５ ６ ７", 932));
  EXPECT_EQ(Str(lines[3]), Encoded("８ ９ ", 932) + "10 11 12 13 14");
  EXPECT_EQ(Str(lines[5]), "22 23 24 25 26 27 28");
  EXPECT_EQ(Str(lines[6]), std::string(20, ' '));
  EXPECT_EQ(Str(lines[7]), std::string(20, ' '));
  for (int i = 2; i < 8; ++i) EXPECT_EQ(lines[i].Length(), 20);
}

TEST(UCalendarText, FooterLinesFollowTheDesign) {
  ScopedLocale en(1252, "en");
  UCalendar c;
  SArray<SString> messages;
  SArray<SString> script;
  // Two festivals on 1 January, whose texts are joined with a blank.
  script.Append(SString("m1 d1 (4) \"New Year\""));
  script.Append(SString("m1 d1 \"First\""));
  ASSERT_FALSE(c.holidays.Compile(script, messages));
  c.SetMonth(2024, 1);
  c.SetMemo(SDate(2024, 1, 1), SString("party"));
  c.PointerMoved(CellCentre(c, 1, 2));  // Monday 1 January 2024
  ASSERT_EQ(c.HitTestSelection().date, SDate(2024, 1, 1));

  using V = std::vector<std::string>;
  auto footer = [&] {
    V lines;
    for (const SString& line : c.FooterLines()) lines.push_back(Str(line));
    return lines;
  };
  // kBottom2 puts footer slot 3 on the first line and the festivals plus the bracketed memo on the
  // second.
  EXPECT_EQ(footer(), (V{"2024 January 1st (MON)", "New Year First [party]"}));
  Change(c, [](UCalendarSettings& s) { s.designs.footer = SFooterDesign::kBottom1; });
  EXPECT_EQ(footer(), (V{"JAN 1st (MON) New Year First [party]"}));
  Change(c, [](UCalendarSettings& s) { s.designs.footer = SFooterDesign::kBottom3; });
  EXPECT_EQ(footer(), (V{"2024 January 1st (MON)", "New Year First", "[party]"}));
  Change(c, [](UCalendarSettings& s) { s.designs.footer = SFooterDesign::kRight3; });
  // kRight3 gives slots 1 and 2 (slot 2 is empty here), then the festivals and the memo, as four
  // lines.
  EXPECT_EQ(footer(), (V{"24 JAN 1st (MON)", "", "New Year First", "[party]"}));
  Change(c, [](UCalendarSettings& s) { s.designs.footer = SFooterDesign::kNone; });
  EXPECT_TRUE(footer().empty());
  Change(c, [](UCalendarSettings& s) { s.designs.footer = SFooterDesign::kBottom2; });
  // Clearing the memo drops the bracketed part along with its joining blank.
  c.SetMemo(SDate(2024, 1, 1), SString());
  EXPECT_EQ(footer(), (V{"2024 January 1st (MON)", "New Year First"}));
  c.PointerMoved(CellCentre(c, 1, 0));  // header: no footer
  EXPECT_TRUE(footer().empty());
}

TEST(UCalendarText, FormatFileAndTitle) {
  ScopedLocale ja(932, "ja");
  ScratchFolder folder;
  folder.Write("format.txt", "H0 %Y\r\n\r\n\r\nH3\r\nF0 %D\r\n\r\n\r\nF3 %M/%D\r\nignored\r\n");
  UCalendar c;
  c.SetMonth(2019, 5);
  c.LoadFormats(folder.Path("format.txt"));
  EXPECT_EQ(Str(c.GetSettings().headerFormats[0]), "H0 %Y");
  EXPECT_EQ(Str(c.GetSettings().headerFormats[1]), "%M");
  EXPECT_EQ(Str(c.GetSettings().headerFormats[3]), "H3");
  EXPECT_EQ(Str(c.GetSettings().footerFormats[0]), "F0 %D");
  EXPECT_EQ(Str(c.GetSettings().footerFormats[3]), "F3 %M/%D");
  // A missing file leaves the previously loaded formats in place.
  c.LoadFormats(folder.Path("missing.txt"));
  EXPECT_EQ(Str(c.GetSettings().headerFormats[0]), "H0 %Y");

  SetApplicationTitle(SString("App"));
  // Outside the title-bar header, the title is the application's own title. With that header it is
  // the displayed month in the locale's form.
  EXPECT_EQ(Str(c.GetTitle()), "App");
  Change(c, [](UCalendarSettings& s) { s.designs.header = SHeaderDesign::kTitleBar; });
  EXPECT_EQ(Str(c.GetTitle()), Encoded("2019年5月", 932));
}

TEST(UCalendarText, DefaultJapaneseHeaderAndEra) {
  ScopedLocale ja(932, "ja");
  UCalendar c;
  // The era changes on 1 May 2019, so this day and the day before show different era names.
  EXPECT_EQ(Str(c.Format(c.GetSettings().headerFormats[0], SDate(2019, 5, 1))), Encoded("2019(令和元)年 5月", 932));
  EXPECT_EQ(Str(c.Format(c.GetSettings().headerFormats[0], SDate(2019, 4, 30))), Encoded("2019(平成31)年 4月", 932));
}

TEST(UCalendarMemos, SavedFileStartsWithTheDatedComment) {
  ScratchFolder folder;
  UCalendar c;
  c.SetMemo(SDate(2024, 5, 6), SString("dentist"));
  ASSERT_FALSE(c.SaveMemos(folder.Path("memo.txt")));
  const std::string text = folder.Read("memo.txt");
  // The file starts with the comment line stamped with the save time, followed by CRLF-terminated
  // date=text lines.
  EXPECT_EQ(text.rfind(";Ruvane Calendar Memo ", 0), 0u);
  EXPECT_NE(text.find("\r\n2024/05/06=dentist\r\n"), std::string::npos);
  UCalendar back;
  // Loading the saved file restores the memo.
  ASSERT_FALSE(back.LoadMemos(folder.Path("memo.txt")));
  EXPECT_EQ(Str(back.FindMemo(SDate(2024, 5, 6))), "dentist");
}

}  // namespace
}  // namespace slib
