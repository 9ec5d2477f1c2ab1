// The subcommands of rcal. Each lives in a command_*.cpp file of its own and
// registers itself with a static CommandRegistration.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dates/date.h"
#include "holidays/holiday_script.h"
#include "slib/string.h"

namespace rcal {

// The parsed arguments of one subcommand. Options may stand before or after
// the subcommand's own arguments.
struct Arguments {
  std::vector<std::string> positional;     // UTF-8
  std::map<std::string, std::string> values;  // "--zone" -> "+0900"
  std::set<std::string> flags;             // "--monochrome"

  bool Has(const std::string& option) const { return values.count(option) || flags.count(option); }
  std::string Value(const std::string& option, const std::string& fallback = "") const {
    auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
  }
};

struct Command {
  const char* name;
  const char* usage;                       // the line shown in the usage text
  std::vector<std::string> valueOptions;   // options that take a value
  std::vector<std::string> flagOptions;    // options that stand alone
  int (*run)(const Arguments& args);       // exit code
  const char* details = nullptr;           // further lines of the usage text
};

class CommandRegistration {
 public:
  explicit CommandRegistration(Command command);
};

// Reports a usage fault: the message, then the usage text; returns 2.
int UsageFault(const std::string& message);
// Writes active code page text to standard output as UTF-8, with a line end.
void PrintLine(const slib::SString& ansi);
// Writes UTF-8 text to standard output as it is, with a line end.
void PrintUtf8Line(const std::string& utf8);

// Loads a holiday script. When it does not load, prints its "Line N:"
// messages or, when the file itself cannot be read, the file's error after
// faultPrefix; returns 0 when it loaded, else 1.
int LoadScript(const slib::SString& path, slib::SHolidayScript& script, const std::string& faultPrefix);

// A date written YYYY/MM/DD: a real day of the years 0 to 9999.
bool ParseDate(const std::string& text, slib::SDate& date);

int Main(int argc, char** argv);

}  // namespace rcal
