// The about dialog: the program's title, its file version, the maker's
// copyright notice and web site in one label, and an OK button. The text is
// a plain function; the dialog is Windows only.
#pragma once

#include "widgets/control.h"
#include "widgets/modal_dialog.h"

namespace slib {

// title, "\nver.", the version, "\n", the copyright notice, "\n", the web site.
SString AboutText(const SString& title, const SString& version);

class UAboutDialog : public SModalDialog {
 public:
  UAboutDialog();
  // Shows the application title and the program's "FileVersion".
  bool Run();
  SString GetText() const { return label_.GetText(); }

 private:
  void Initialise() override;
  void Destroyed() override;
  void Command(int id) override;

  SLabel label_;
  SButton ok_;
};

}  // namespace slib
