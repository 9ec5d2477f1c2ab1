// SCommandLine: the arguments of a command line, as the program reads them
// ("/j" to start in the task tray).
#pragma once

#include "slib/array.h"
#include "slib/string.h"

namespace slib {

class SCommandLine {
 public:
  // Splits the argument text (what follows the program name). Arguments are
  // separated by spaces and TABs; any other control byte ends the list. An
  // argument that begins with a double quote runs to a double quote followed
  // by a blank, a control byte or the end (quotes excluded), so quotes inside
  // an argument stay; others run to the next blank.
  explicit SCommandLine(const SString& arguments);

  int Count() const { return arguments_.Count(); }
  // Argument n, taken modulo the count; empty when there are none.
  SString Argument(int n) const { return arguments_[n]; }

  // The running program's arguments, split once.
  static const SCommandLine& Program();

 private:
  SArray<SString> arguments_;
};

}  // namespace slib
