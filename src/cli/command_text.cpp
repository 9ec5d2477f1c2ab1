// rcal text LITERAL: the part of a multilingual literal for the language.
#include "cli/command.h"
#include "slib/language.h"

namespace rcal {
namespace {

int RunText(const Arguments& args) {
  if (args.positional.size() != 1) return UsageFault("text takes one literal");
  // The literal arrives in UTF-8, as literals are written in the sources;
  // "\t" may be typed as the two characters backslash and t.
  std::string literal = args.positional[0];
  for (size_t at; (at = literal.find("\\t")) != std::string::npos;) literal.replace(at, 2, "\t");
  PrintLine(slib::SelectLanguageText(literal.c_str()));
  return 0;
}

CommandRegistration registration({"text", "text LITERAL          the language's part of \"English\\tja:...\"", {}, {}, &RunText});

}  // namespace
}  // namespace rcal
