/*
 * Checks that design codes and the count-down read and write the forms the registry keeps.
 * Lower-case codes, aliases, an unknown code ending the reading, odd lengths and a leading control
 * byte are covered. Writing the defaults, and writing aliases back, are checked too.
 */
#include "app/setting_values.h"

#include <gtest/gtest.h>

namespace slib {
namespace {

TEST(DesignCodes, ReadAndWrite) {
  struct Case {
    const char* text;
    int header, index, lines, footer;
  };
  // Each row gives a text and the numbers expected for header, weekday index, lines and footer.
  // "", "\x01T0" and "T1X9D6" show where reading stops and the defaults survive.
  const Case cases[] = {
      {"T1W1D5B2", 0, 0, 1, 1}, {"t1w0", 0, 1, 1, 1},   {"T1X9D6", 0, 0, 1, 1}, {"L0R0D0", 2, 0, 2, 5},
      {"L2W0D6R4", 1, 1, 0, 4}, {"T0T1", 0, 0, 1, 1},   {"B3B", 0, 0, 1, 2},    {"", 0, 0, 1, 1},
      {"\x01T0", 0, 0, 1, 1},   {"w1d0b1", 0, 0, 2, 0},  {"L2W", 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SDesigns d = ReadDesignCodes(c.text);
    EXPECT_EQ(static_cast<int>(d.header), c.header) << c.text;
    EXPECT_EQ(static_cast<int>(d.weekdayIndex), c.index) << c.text;
    EXPECT_EQ(static_cast<int>(d.lines), c.lines) << c.text;
    EXPECT_EQ(static_cast<int>(d.footer), c.footer) << c.text;
  }
  // The defaults give the codes the settings start with.
  EXPECT_EQ(WriteDesignCodes(SDesigns()).View(), "T1W1D5B2");
  // Aliases read in come back in their written form.
  EXPECT_EQ(WriteDesignCodes(ReadDesignCodes("L0W0D0R0")).View(), "T0W0D0B0");
}

TEST(CountDown, ReadAndWrite) {
  UCalendarSettings settings;
  ReadCountDown("1,2010/4/1,-3,1", settings);
  EXPECT_TRUE(settings.countDownEnabled);
  EXPECT_EQ(settings.countDownDate, SDate(2010, 4, 1));
  EXPECT_EQ(settings.countDownRange, -3);
  EXPECT_EQ(settings.countDownInterval, 1);
  EXPECT_EQ(WriteCountDown(settings).View(), "1,2010/04/01,-3,1");
  // A short list clears the flag and nulls the date, and the interval reads as 0.
  ReadCountDown("0,0/0/0", settings);
  EXPECT_FALSE(settings.countDownEnabled);
  EXPECT_TRUE(settings.countDownDate.IsNull());
  EXPECT_EQ(settings.countDownInterval, 0);
}

}  // namespace
}  // namespace slib
