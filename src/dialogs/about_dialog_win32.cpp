/*
 * Runs the about dialog: Run fills the caption and label before the modal loop, Initialise creates
 * the label and OK button, and Command ends the loop with 1 only for OK.
 */
#include "dialogs/about_dialog.h"
#include "slib/language.h"
#include "slib/message.h"
#include "slib/path.h"

namespace slib {

UAboutDialog::UAboutDialog() { ok_.SetText("OK"); }

bool UAboutDialog::Run() {
  SetTitle(SelectLanguageText("About\tja:バージョン情報"));
  label_.SetText(AboutText(GetApplicationTitle(), VersionString("FileVersion")));
  // True only when Command ended the loop with 1.
  return SModalDialog::Run(106, 120) == 1;
}

void UAboutDialog::Initialise() {
  FitClient(250, 232);
  label_.Move({10, 10, 240, 160});
  label_.Create(Window(), 10);
  ok_.Move({70, 200, 142, 222});
  ok_.Create(Window(), 1);
  Focus(ok_.Window());
}

void UAboutDialog::Destroyed() {
  label_.DestroyWindow();
  ok_.DestroyWindow();
}

void UAboutDialog::Command(int id) {
  if (id == 1) End(1);
  if (id == 2) End(0);  // Escape
}

}  // namespace slib
