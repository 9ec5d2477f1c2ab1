/*
 * Gives the settings value its language-dependent defaults and supplies the helpers that bring
 * stored numbers back into range. Each cell side is clamped on its own to 8..256. Each design is
 * passed through DesignOf, which maps any number outside its enum to the enum's zero value.
 */
#include "view/calendar_settings.h"

#include <algorithm>

#include "formatting/default_formats.h"
#include "slib/font.h"
#include "slib/language.h"
#include "slib/platform_glyphs.h"

namespace slib {

// Each side is clamped separately, so (4, 300) becomes (8, 256), as the layout test checks.
SSquare ClampCellSize(SSquare size) {
  constexpr int kMinCellSide = 8;
  constexpr int kMaxCellSide = 256;
  return SSquare(std::clamp(size.width, kMinCellSide, kMaxCellSide), std::clamp(size.height, kMinCellSide, kMaxCellSide));
}

// Each field goes through its integer and back, so a cast-in 3 for SHeaderDesign (only 0..2 exist)
// returns as kTopLine, not as the struct's own default.
SDesigns SDesigns::Normalised() const {
  SDesigns d;
  d.header = DesignOf<SHeaderDesign>(static_cast<int>(header));
  d.weekdayIndex = DesignOf<SWeekdayIndexDesign>(static_cast<int>(weekdayIndex));
  d.lines = DesignOf<SLinesDesign>(static_cast<int>(lines));
  d.footer = DesignOf<SFooterDesign>(static_cast<int>(footer));
  return d;
}

UCalendarSettings::UCalendarSettings()
    : fontFace(SFont::DefaultFace()),
      backgroundColor(SColor::FromColorRef(platform::WindowColor())),
      countDownDate(SDate::Today()),
      weekdayNames(SelectLanguageText(kDefaultWeekdayNames)),
      monthNames(SelectLanguageText(kDefaultMonthNames)),
      eraTable(SelectLanguageText(kDefaultEraTable)) {
  // One header and one footer default per slot, appended in slot order so that position i holds
  // slot i's default for FormatFooterSlot and LoadFormats.
  for (int slot = 0; slot < kFormatSlots; ++slot) {
    headerFormats.Append(SelectLanguageText(kDefaultHeaderFormats[slot]));
    footerFormats.Append(SelectLanguageText(kDefaultFooterFormats[slot]));
  }
}

}  // namespace slib
