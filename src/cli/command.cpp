/*
 * Runs rcal: Main reads the arguments as UTF-8, handles help and version, finds the registered
 * command named by the first word, splits the remaining words into Arguments, applies --lang and
 * --zone, and returns the command's run result as the exit code. Commands add themselves to a
 * shared registry through static CommandRegistration objects in their own files. Exit codes are 0
 * on success, 1 for file faults and 2 for usage faults, the latter printed with the full usage
 * text. The date parsing, script loading and output helpers here are shared by the commands.
 */
#include "cli/command.h"

#include <algorithm>
#include <cstdio>

#include "dates/date.h"
#include "holidays/holiday_script.h"
#include "ruvane_version.h"
#include "slib/language.h"
#include "slib/message.h"
#include "slib/platform.h"

namespace rcal {
namespace {

// A function-local static, so registrations running during static initialization in any file find
// the vector constructed.
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

// Options that every subcommand takes.
const std::vector<std::string> kCommonValueOptions = {"--lang", "--zone", "--era"};

struct Language {
  const char* tag;
  int codePage;
};
// Each --lang tag maps to the code page passed to OverrideLocale together with the tag.
constexpr Language kLanguages[] = {{"ja", 932}, {"kr", 949}, {"ch", 936}, {"tw", 950}, {"en", 1252}};

void PrintUsage(std::FILE* out) {
  std::fputs("usage: rcal COMMAND [ARGUMENTS] [OPTIONS]\n       rcal --version\n\ncommands:\n", out);
  // Sorts a copy by name so the listing does not depend on the order in which files registered
  // their commands.
  std::vector<Command> sorted = Commands();
  std::sort(sorted.begin(), sorted.end(),
            [](const Command& a, const Command& b) { return std::string(a.name) < b.name; });
  for (const Command& c : sorted) {
    std::fprintf(out, "  %s\n", c.usage);
    // Details are printed as they are, so they must carry their own line ends.
    if (c.details) std::fprintf(out, "%s", c.details);
  }
  std::fputs(
      "\noptions of every command:\n"
      "  --lang ja|kr|ch|tw|en   language and its code page (932, 949, 936, 950, 1252)\n"
      "  --zone +HHMM|-HHMM      the computer's zone offset (default: the system's zone)\n"
      "  --era TEXT              era table (default: the language's)\n"
      "  --help                  this text\n"
      "Arguments and output are UTF-8.\n",
      out);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Splits the words after the subcommand into options and positional arguments.
bool ParseArguments(const Command& command, const std::vector<std::string>& words, Arguments& args,
                    std::string& fault) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const bool named = Contains(command.flagOptions, w) || Contains(command.valueOptions, w);
    // Only a listed word or a word of three or more characters starting with "--" is an option;
    // "-o" is positional unless the command lists it, and "--" or "-5" are positional too.
    if (!named && (w.size() < 3 || w.compare(0, 2, "--") != 0)) {
      args.positional.push_back(w);
    } else if (Contains(command.flagOptions, w)) {
      args.flags.insert(w);
    } else if (Contains(command.valueOptions, w) || Contains(kCommonValueOptions, w)) {
      if (i + 1 >= words.size()) {
        fault = "missing value for " + w;
        return false;
      }
      // The next word is taken as the value even when it looks like an option, so "--zone --lang"
      // sets the zone text to "--lang".
      args.values[w] = words[++i];
    } else {
      fault = "unknown option " + w;
      return false;
    }
  }
  return true;
}

bool ApplyLanguage(const Arguments& args, std::string& fault) {
  // Without --lang the locale is left as the platform set it.
  if (!args.Has("--lang")) return true;
  std::string tag = args.Value("--lang");
  for (const Language& l : kLanguages) {
    if (tag == l.tag) {
      slib::platform::OverrideLocale(l.codePage, l.tag);
      return true;
    }
  }
  fault = "unknown language " + tag;
  return false;
}

// "+0900" or "-0130" as milliseconds.
bool ParseZone(const std::string& text, int32_t& offset) {
  if (text.size() != 5 || (text[0] != '+' && text[0] != '-')) return false;
  for (size_t i = 1; i < 5; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  int hours = (text[1] - '0') * 10 + (text[2] - '0');
  int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || minutes > 59) return false;
  // "-0130" gives (1 * 60 + 30) * 60000 = 5,400,000, negated to -5,400,000; the largest, 23:59, is
  // 86,340,000 and fits in int32_t.
  offset = (hours * 60 + minutes) * 60000 * (text[0] == '-' ? -1 : 1);
  return true;
}

bool ApplyZone(const Arguments& args, std::string& fault) {
  if (!args.Has("--zone")) return true;
  int32_t offset = 0;
  if (!ParseZone(args.Value("--zone"), offset)) {
    fault = "malformed zone " + args.Value("--zone") + " (use +HHMM or -HHMM)";
    return false;
  }
  slib::OverrideTimeZoneOffset(offset);
  return true;
}

// Digits only, 1 to maxDigits of them.
bool ReadNumber(const std::string& text, size_t maxDigits, int& value) {
  // Limiting the digits bounds the value (at most 9999 for four digits), so the sum cannot
  // overflow.
  if (text.empty() || text.size() > maxDigits) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

int LoadScript(const slib::SString& path, slib::SHolidayScript& script, const std::string& faultPrefix) {
  slib::SArray<slib::SString> messages;
  const slib::SError e = script.Load(path, messages);
  // A false SError means the script loaded.
  if (!e) return 0;
  // The file's own error is printed only when the script gave no line messages, as when the file
  // cannot be read.
  if (messages.IsEmpty()) PrintUtf8Line(faultPrefix + e.MessageUtf8());
  for (const slib::SString& m : messages) PrintLine(m);
  return 1;
}

bool ParseDate(const std::string& text, slib::SDate& date) {
  const size_t first = text.find('/');
  // Two slashes are required; any text after the second slash must be digits only, so
  // "2024/02/03/04" fails.
  const size_t second = first == std::string::npos ? first : text.find('/', first + 1);
  if (second == std::string::npos) return false;
  int y, m, d;
  if (!ReadNumber(text.substr(0, first), 4, y) || !ReadNumber(text.substr(first + 1, second - first - 1), 2, m) ||
      !ReadNumber(text.substr(second + 1), 2, d))
    return false;
  // The day is checked against the month's length: "2023/02/29" is rejected because February 2023
  // has 28 days.
  if (d < 1 || d > slib::SDate::DaysInMonth(y, m)) return false;
  date = slib::SDate(y, m, d);
  return true;
}

// Runs during static initialization of each command file.
CommandRegistration::CommandRegistration(Command command) { Commands().push_back(std::move(command)); }

int UsageFault(const std::string& message) {
  std::fprintf(stderr, "rcal: %s\n", message.c_str());
  // Usage goes to standard error here, unlike a requested --help, which goes to standard output
  // with code 0.
  PrintUsage(stderr);
  return 2;
}

void PrintLine(const slib::SString& ansi) { PrintUtf8Line(slib::ToUtf8(ansi)); }

void PrintUtf8Line(const std::string& utf8) {
  // Writes the bytes unchanged, with no conversion of the text.
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

int Main(int argc, char** argv) {
  slib::platform::UseBinaryOutput();
  std::vector<std::string> words = slib::platform::ArgumentsUtf8(argc, argv);
  if (words.empty()) return UsageFault("no command");
  // Help and version are checked before the command lookup, so they need no registered command.
  if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    PrintUsage(stdout);
    return 0;
  }
  if (words[0] == "--version") {
    PrintUtf8Line("rcal " RUVANE_VERSION_TEXT);
    return 0;
  }
  auto found = std::find_if(Commands().begin(), Commands().end(),
                            [&](const Command& c) { return words[0] == c.name; });
  if (found == Commands().end()) return UsageFault("unknown command " + words[0]);
  std::vector<std::string> rest(words.begin() + 1, words.end());
  // --help anywhere after the command wins over any parse fault, even when it stands where an
  // option's value would be.
  if (Contains(rest, "--help")) {
    PrintUsage(stdout);
    return 0;
  }
  Arguments args;
  std::string fault;
  // Short-circuits, so only the first fault of parsing, language or zone is reported.
  if (!ParseArguments(*found, rest, args, fault) || !ApplyLanguage(args, fault) || !ApplyZone(args, fault))
    return UsageFault(fault);
  slib::SetApplicationTitle(slib::SString("rcal"));
  return found->run(args);
}

}  // namespace rcal
