/*
 * Builds the about label's text from the title, version and fixed notice lines.
 */
#include "dialogs/about_dialog.h"

namespace slib {

SString AboutText(const SString& title, const SString& version) {
  return title + "\nver." + version + "\nCopyright (C) 2026 Orvath\nhttps://orvath.example/ruvane/";
}

}  // namespace slib
