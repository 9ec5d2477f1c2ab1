// The calendar painted through the real GDI: glyphs from GetGlyphOutlineA,
// cells shown on a device context with SetDIBitsToDevice.
#include <windows.h>

#include <gtest/gtest.h>

#include "slib/language.h"
#include "support/dib_section_win32.h"
#include "slib/platform.h"
#include "view/calendar.h"

namespace slib {
namespace {

TEST(CalendarOnGdi, FooterTextIsDrawnInTheFooterColour) {
  UCalendar calendar;
  UCalendarSettings settings = calendar.GetSettings();
  settings.backgroundColor = SColor(255, 255, 255);
  calendar.ApplySettings(settings);
  calendar.SetMonth(2024, 5);
  ASSERT_TRUE(calendar.SelectDate(SDate(2024, 5, 6)));
  ASSERT_FALSE(calendar.FooterLines().IsEmpty());
  const SSquare size = calendar.GetClientSize();

  ruvane::testing::ScopedDibSection screen(size.width, size.height);
  ASSERT_TRUE(screen.IsValid());
  screen.Fill(0);

  calendar.DrawAll(SDrawTarget::Device(screen.Dc()));
  // In a Japanese locale the footer line is Japanese text (月, 日 and the
  // lunisolar date); every cell was shown, and the footer row holds glyph
  // pixels in the footer colour.
  const SColor ink = calendar.GetSettings().footerColor;
  const uint32_t inkPixel = ink.blue | ink.green << 8 | static_cast<uint32_t>(ink.red) << 16;
  const SRect footerRow = calendar.CellRect(0, calendar.TopRows() + calendar.WeekRows());
  int inked = 0;
  for (int y = footerRow.top; y < footerRow.bottom; ++y)
    for (int x = 0; x < size.width; ++x) inked += screen.Pixel(x, y) == inkPixel;
  EXPECT_GT(inked, 10);
  EXPECT_EQ(screen.Pixel(0, 0), 0xFFFFFFu);  // the margin, in the background colour
  if (platform::AnsiCodePage() == 932) {
    EXPECT_EQ(calendar.FooterLines()[0].View().substr(0, 6), FromUtf8("5月6日").View());
  }
}

}  // namespace
}  // namespace slib
