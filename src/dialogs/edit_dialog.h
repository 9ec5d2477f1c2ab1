// SEditDialog: a prompt and one line of text to edit, with OK and Cancel;
// the memo of a date is edited with it. Windows only.
#pragma once

#include "widgets/control.h"
#include "widgets/modal_dialog.h"

namespace slib {

class SEditDialog : public SModalDialog {
 public:
  SEditDialog();
  // True when closed with OK, and when the dialog could not be created (the
  // line then keeps its text). An empty title shows the application title.
  bool Run();
  void SetCaption(const SString& title) { caption_ = title; }
  void SetPrompt(const SString& prompt) { label_.SetText(prompt); }
  void SetLine(const SString& line) { edit_.SetText(line); }
  // At most 255 bytes once the dialog has closed.
  SString GetLine() const { return edit_.GetText(); }

 private:
  void Initialise() override;
  void Destroyed() override;
  void Command(int id) override;

  SString caption_;
  SLabel label_;
  SEdit edit_;
  SButton ok_, cancel_;
};

}  // namespace slib
