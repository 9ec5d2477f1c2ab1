/*
 * Splits an argument text into arguments held in an array. The quoted form is walked by
 * characters, so that a double-byte trail byte is never mistaken for a quote. The running
 * program's arguments are split once, on the first call to Program, and then shared.
 */
#include "slib/command_line.h"

#include "slib/ascii.h"
#include "slib/language.h"
#include "slib/platform_files.h"

namespace slib {
namespace {


}  // namespace

SCommandLine::SCommandLine(const SString& arguments) {
  const char* p = arguments.begin();
  const char* end = arguments.end();
  for (;;) {
    while (p < end && IsSpaceOrTab(*p)) ++p;
    // A control byte where an argument would begin ends the list, as does the end of the text.
    if (p == end || IsAsciiControl(*p)) break;
    const char* first = p;
    const char* last;
    if (*p == '"') {
      first = ++p;
      // By characters, so that a trail byte is never taken for a quote.
      for (CharStep step; (step = NextChar(p, end)).length > 0; p += step.length) {
        if (IsAsciiControl(*p) && *p != '\t') break;
        // A quote ends the argument only before a blank, a control byte or the end, so "a"b stays
        // one argument.
        if (*p == '"' && (p + 1 == end || IsBlankOrControl(p[1]))) break;
      }
      last = p;
      // The closing quote is skipped when present. An unclosed quote runs to the end, or to a
      // control byte other than TAB.
      if (p < end && *p == '"') ++p;
    } else {
      while (p < end && !IsBlankOrControl(*p)) ++p;
      last = p;
    }
    arguments_.Append(SString(first, last));
  }
}

const SCommandLine& SCommandLine::Program() {
  // A function-local static is built on the first call, and every later call returns that same
  // object.
  static const SCommandLine program{SString(std::string_view(platform::CommandLineArguments()))};
  return program;
}

}  // namespace slib
