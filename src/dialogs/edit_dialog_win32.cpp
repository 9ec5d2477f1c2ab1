/*
 * Windows side of the one-line edit dialog. Initialise creates the prompt, edit and two buttons
 * with ids 10, 11, 1 and 2, and Command turns the button ids into the dialog result.
 */
#include "dialogs/edit_dialog.h"
#include "slib/language.h"
#include "slib/message.h"

namespace slib {

// The prompt stays on one line (SS_LEFTNOWORDWRAP).
SEditDialog::SEditDialog() : label_(0xC) {
  ok_.SetText("OK");
  cancel_.SetText(SelectLanguageText("Cancel\tja:キャンセル"));
}

bool SEditDialog::Run() {
  SetTitle(caption_.IsEmpty() ? GetApplicationTitle() : caption_);
  return SModalDialog::Run(106, 48) != 0;
}

void SEditDialog::Initialise() {
  FitClient(210, 106);
  label_.Move({10, 10, 200, 32});
  label_.Create(Window(), 10);
  edit_.Move({10, 42, 200, 64});
  edit_.Create(Window(), 11);
  ok_.Move({20, 74, 92, 96});
  ok_.Create(Window(), 1);
  cancel_.Move({108, 74, 180, 96});
  cancel_.Create(Window(), 2);
  Focus(edit_.Window());
}

void SEditDialog::Destroyed() {
  label_.DestroyWindow();
  edit_.DestroyWindow();
  ok_.DestroyWindow();
  cancel_.DestroyWindow();
}

void SEditDialog::Command(int id) {
  // Ids 1 and 2 are the OK and Cancel ids given to Create in Initialise. End(1) makes Run return
  // true and End(0) makes it return false.
  if (id == 1) End(1);
  if (id == 2) End(0);
}

}  // namespace slib
