// SEditDialog: a prompt and one line of text to edit, with OK and Cancel;
// the memo of a date is edited with it. The prompt for a memo is a plain
// function; the dialog is Windows only.
#pragma once

#include "dates/date.h"
#include "widgets/control.h"
#include "widgets/modal_dialog.h"

namespace slib {

class UCalendar;

// The memo dialog's prompt: the date in the calendar's format language,
// "Memo - %Y/%M/%D" (Japanese: year, month and day words).
SString MemoPrompt(const UCalendar& calendar, SDate date);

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
