// The calendar painted into a client bitmap with a glyph source of the
// test's own (every character a solid square), so pixels can be checked.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "support/block_font.h"
#include "support/scratch_folder.h"
#include "support/test_support.h"
#include "view/calendar.h"

namespace slib {
namespace {

using ruvane::testing::ScopedBlockFont;

class CalendarDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    Change([](UCalendarSettings& s) { s.backgroundColor = SColor(255, 255, 255); });
    calendar.SetMonth(2023, 1);  // 1 January 2023 is a Sunday
  }
  // Applies a change of settings the way the shell does.
  void Change(const std::function<void(UCalendarSettings&)>& edit) {
    UCalendarSettings settings = calendar.GetSettings();
    edit(settings);
    calendar.ApplySettings(settings);
  }
  const UCalendarSettings& Settings() const { return calendar.GetSettings(); }
  void Compile(std::initializer_list<const char*> lines) {
    SArray<SString> script, messages;
    for (const char* line : lines) script.Append(SString(line));
    ASSERT_FALSE(calendar.holidays.Compile(script, messages));
  }
  void Paint() {
    const SSquare size = calendar.GetClientSize();
    ASSERT_FALSE(client.Create(size.width, size.height, false, 24));
    calendar.DrawAll(client);
  }
  // Whether any pixel of the grid cell has exactly this colour.
  bool CellHas(int column, int row, SColor color) const {
    const SRect cell = calendar.CellRect(column, row);
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = cell.left; x < cell.right; ++x)
        if (client.GetPixel(x, y) == color) return true;
    return false;
  }
  SColor At(int column, int row, int x, int y) const {
    const SRect cell = calendar.CellRect(column, row);
    return client.GetPixel(cell.left + x, cell.top + y);
  }
  // The texts drawn in the font of this size.
  std::set<std::string> TextsOfSize(int size) const {
    std::set<std::string> texts;
    for (const auto& t : font.Texts())
      if (t.font.height == -size) texts.insert(t.text);
    return texts;
  }

  ScopedBlockFont font;
  UCalendar calendar;
  SBitmap client;
};

TEST_F(CalendarDrawing, DayKindsColourTheNumbers) {
  Compile({"#weekday 0 (3)", "#weekday 6 (2)", "m1 d1 (4)", "w0 (3)", "w6 (2)"});
  Paint();
  EXPECT_TRUE(CellHas(0, 2, Settings().nationalHolidayColor));  // 1 January, a Sunday
  EXPECT_TRUE(CellHas(6, 2, SColor(96, 96, 255)));             // Saturday 7 January
  EXPECT_TRUE(CellHas(0, 3, Settings().holidayColor));           // Sunday 8 January
  EXPECT_TRUE(CellHas(1, 2, Settings().normalColor));
  EXPECT_FALSE(CellHas(1, 2, Settings().holidayColor));
  // The weekday index follows the weekday kinds.
  EXPECT_TRUE(CellHas(0, 1, Settings().holidayColor));
  EXPECT_TRUE(CellHas(6, 1, Settings().semiHolidayColor));
  EXPECT_TRUE(CellHas(3, 1, Settings().normalColor));
}

TEST_F(CalendarDrawing, MonochromeStyles) {
  Compile({"m1 d1 (4)", "w0 (3)", "m1 d20 (5)"});
  Change([](UCalendarSettings& s) { s.monochromeMode = true; });
  Paint();
  const auto* national = font.FontOf("1");
  ASSERT_NE(national, nullptr);
  EXPECT_EQ(national->weight, 700);
  EXPECT_TRUE(national->italic);
  EXPECT_EQ(font.FontOf("8")->weight, 700);
  EXPECT_FALSE(font.FontOf("8")->italic);
  EXPECT_EQ(font.FontOf("20")->weight, 400);
  EXPECT_TRUE(font.FontOf("20")->italic);
  EXPECT_EQ(font.FontOf("2")->weight, 400);
}

TEST_F(CalendarDrawing, TodayAndSelection) {
  calendar.SetToday(SDate(2023, 1, 18));  // a Wednesday of the third week
  Paint();
  const int column = 3, row = 4;
  ASSERT_EQ(calendar.HitTest(column, row, 0).date, SDate(2023, 1, 18));
  EXPECT_EQ(At(column, row, 0, 0), Settings().backgroundColor);
  EXPECT_EQ(At(column, row, 1, 1), Settings().todayColor);
  EXPECT_EQ(At(column, row, 2, 2), Settings().todayColor);
  const SRect cell = calendar.CellRect(column, row);
  calendar.PointerMoved(SPoint(cell.left + 5, cell.top + 5));
  Paint();
  EXPECT_EQ(At(column, row, 1, 1), Settings().todayColor);
  EXPECT_EQ(At(column, row, 2, 2), Settings().selectionColor);
  EXPECT_EQ(At(column, row, 3, 3), Settings().todayColor);
}

TEST_F(CalendarDrawing, MemoLinesUnderTheNumbers) {
  calendar.SetMemo(SDate(2023, 1, 10), SString("x"));
  Paint();
  // Cell 32 x 24, medium font 18: the line runs at y = 24 - 3 from x = 7 to 25.
  EXPECT_EQ(At(2, 3, 10, 21), Settings().normalColor);
  EXPECT_EQ(At(2, 3, 5, 21), Settings().backgroundColor);
  EXPECT_EQ(At(3, 3, 10, 21), Settings().backgroundColor);  // 11 January has none

  calendar.SetMonth(2020, 8);  // split cells: 23/30 and 24/31 August
  calendar.SetMemo(SDate(2020, 8, 23), SString("upper"));
  calendar.SetMemo(SDate(2020, 8, 31), SString("lower"));
  Paint();
  // Halves of 12 pixels: each line 2 pixels above its half's bottom.
  EXPECT_EQ(At(0, 6, 10, 10), Settings().normalColor);
  EXPECT_EQ(At(0, 6, 10, 22), Settings().backgroundColor);
  EXPECT_EQ(At(1, 6, 10, 22), Settings().normalColor);
  EXPECT_EQ(At(1, 6, 10, 10), Settings().backgroundColor);
}

TEST_F(CalendarDrawing, CountDownLabels) {
  Change([](UCalendarSettings& s) {
    s.countDownEnabled = true;
    s.countDownDate = SDate(2023, 1, 20);
    s.countDownRange = -10;
    s.countDownInterval = 5;
    s.backgroundColor = SColor(0, 0, 0);
  });
  Paint();
  EXPECT_EQ(TextsOfSize(8), (std::set<std::string>{"10", "5", "*"}));
  // The label is a half-transparent white box in the bottom-right corner.
  EXPECT_EQ(At(2, 3, 31, 23), SColor::Blend(SColor(255, 255, 255, 127), SColor(0, 0, 0)));  // 10 January
  EXPECT_EQ(At(3, 3, 31, 23), SColor(0, 0, 0));  // 11 January: no label

  font.Clear();
  Change([](UCalendarSettings& s) {
    s.countDownRange = 7;
    s.countDownInterval = 3;
  });
  Paint();
  EXPECT_EQ(TextsOfSize(8), (std::set<std::string>{"*", "3", "6", "7"}));
}

TEST_F(CalendarDrawing, FooterOnlyForADateSelection) {
  calendar.PointerMoved(calendar.CellRect(3, 3).TopLeft() + SPoint(4, 4));
  Paint();
  EXPECT_TRUE(CellHas(3, 7, Settings().footerColor));
  calendar.PointerMoved(calendar.CellRect(3, 0).TopLeft() + SPoint(4, 4));
  Paint();
  EXPECT_FALSE(CellHas(3, 7, Settings().footerColor));
  EXPECT_FALSE(CellHas(3, 8, Settings().footerColor));
}

TEST_F(CalendarDrawing, ThirdMonthIsHalfTransparentInTheTwoMonthDesign) {
  Change([](UCalendarSettings& s) {
    s.designs.lines = SLinesDesign::kTwoMonths;
    s.showNeighbourMonths = true;
  });
  Paint();
  // Row 9 of January 2023 holds 5 to 11 March.
  const SColor normal = Settings().normalColor;
  EXPECT_FALSE(CellHas(3, 2 + 9, normal));
  EXPECT_TRUE(CellHas(3, 2 + 5, normal));  // February: full colour
  const SColor blended = SColor::Blend(SColor(normal.red, normal.green, normal.blue, 127), Settings().backgroundColor);
  EXPECT_TRUE(CellHas(3, 2 + 9, blended));
}

TEST(CalendarBackground, LargeImagesAreCut) {
  ScratchFolder folder;
  SBitmap big;
  ASSERT_FALSE(big.Create(640, 480, false, 24));
  big.SetPixel(479, 319, SColor(1, 2, 3));
  folder.Write("big.bmp", big.ToBmpFile());
  UCalendar calendar;
  ASSERT_FALSE(calendar.LoadBackground(folder.Path("big.bmp")));
  EXPECT_EQ(calendar.GetBackgroundSize(), SSquare(480, 320));
  EXPECT_EQ(calendar.BackgroundImage().GetPixel(479, 319), SColor(1, 2, 3));
  EXPECT_EQ(calendar.GetClientSize(), SSquare(480, 320));
  EXPECT_TRUE(calendar.LoadBackground(folder.Path("missing.bmp")));
  EXPECT_EQ(calendar.GetBackgroundSize(), SSquare());
  EXPECT_FALSE(calendar.LoadBackground(SString()));
}

}  // namespace
}  // namespace slib
