// The options that set up a calendar for the month, footer and render
// commands, as the window would be set up by its settings and data files.
#pragma once

#include <string>
#include <vector>

#include "cli/command.h"
#include "view/calendar.h"

namespace rcal {

// --design --select --today --script --memo --format --background --cell
// --font --countdown
const std::vector<std::string>& CalendarValueOptions();
// --monochrome --neighbours
const std::vector<std::string>& CalendarFlagOptions();

// Applies the options to a calendar that shows the month of `month` (its
// year and month). The holiday script is the one beside the program unless
// --script names another. Returns 0, or the exit code after reporting what
// is wrong (1 for a file that cannot be read, 2 for a malformed option).
int SetUpCalendar(const Arguments& args, slib::SDate month, slib::UCalendar& calendar);

// "YYYY/MM" or "YYYY/MM/DD" as a date (the first of the month for the former).
bool ParseMonth(const std::string& text, slib::SDate& month);

}  // namespace rcal
