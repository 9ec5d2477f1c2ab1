#include "slib/command_line.h"

#include "slib/language.h"
#include "slib/platform_files.h"

namespace slib {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }
bool EndsWord(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

}  // namespace

SCommandLine::SCommandLine(const SString& arguments) {
  const char* p = arguments.begin();
  const char* end = arguments.end();
  for (;;) {
    while (p < end && IsBlank(*p)) ++p;
    if (p == end || IsControl(*p)) break;
    const char* first = p;
    const char* last;
    if (*p == '"') {
      first = ++p;
      // By characters, so that a trail byte is never taken for a quote.
      for (CharStep step; (step = NextChar(p, end)).length > 0; p += step.length) {
        if (IsControl(*p) && *p != '\t') break;
        if (*p == '"' && (p + 1 == end || EndsWord(p[1]))) break;
      }
      last = p;
      if (p < end && *p == '"') ++p;
    } else {
      while (p < end && !EndsWord(*p)) ++p;
      last = p;
    }
    arguments_.Append(SString(first, last));
  }
}

const SCommandLine& SCommandLine::Program() {
  static const SCommandLine program{SString(std::string_view(platform::CommandLineArguments()))};
  return program;
}

}  // namespace slib
