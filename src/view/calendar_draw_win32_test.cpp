// The calendar painted through the real GDI: glyphs from GetGlyphOutlineA,
// cells shown on a device context with SetDIBitsToDevice.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "slib/language.h"
#include "slib/platform.h"
#include "view/calendar.h"

namespace slib {
namespace {

TEST(CalendarOnGdi, FooterTextIsDrawnInTheFooterColour) {
  UCalendar calendar;
  calendar.backgroundColor = SColor(255, 255, 255);
  calendar.SetMonth(2024, 5);
  ASSERT_TRUE(calendar.SelectDate(SDate(2024, 5, 6)));
  ASSERT_FALSE(calendar.FooterLines().IsEmpty());
  const SSquare size = calendar.GetClientSize();

  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // top-down: row y at y * width
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(section, nullptr);
  HGDIOBJ previous = SelectObject(dc, section);
  auto* pixels = static_cast<uint32_t*>(bits);
  std::fill(pixels, pixels + size.width * size.height, 0u);

  calendar.DrawAll(SDrawTarget::Device(dc));
  GdiFlush();
  // In a Japanese locale the footer line is Japanese text (月, 日 and the
  // lunisolar date); every cell was shown, and the footer row holds glyph
  // pixels in the footer colour.
  const SColor ink = calendar.footerColor;
  const uint32_t inkPixel = ink.blue | ink.green << 8 | static_cast<uint32_t>(ink.red) << 16;
  const SRect footerRow = calendar.CellRect(0, calendar.TopRows() + calendar.WeekRows());
  int inked = 0;
  for (int y = footerRow.top; y < footerRow.bottom; ++y)
    for (int x = 0; x < size.width; ++x) inked += (pixels[y * size.width + x] & 0xFFFFFF) == inkPixel;
  EXPECT_GT(inked, 10);
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFFFFFFu);  // the margin, in the background colour
  if (platform::AnsiCodePage() == 932) {
    EXPECT_EQ(calendar.FooterLines()[0].View().substr(0, 6), FromUtf8("5月6日").View());
  }

  SelectObject(dc, previous);
  DeleteObject(section);
  DeleteDC(dc);
}

}  // namespace
}  // namespace slib
