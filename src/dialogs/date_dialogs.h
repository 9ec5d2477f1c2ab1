// The jump dialog (a year and a month to show) and the count-down dialog (a
// target date and how the day cells count towards it). Each keeps its values
// in its controls, readable before and after the dialog runs. Windows only.
#pragma once

#include "dates/date.h"
#include "widgets/control.h"
#include "widgets/modal_dialog.h"

namespace slib {

class UJumpDialog : public SModalDialog {
 public:
  UJumpDialog();
  // True when closed with OK.
  bool Run();
  void SetYear(int year) { year_.SetPosition(year); }
  void SetMonth(int month) { month_.SetPosition(month); }
  int GetYear() const { return year_.GetPosition(); }
  int GetMonth() const { return month_.GetPosition(); }

 private:
  void Initialise() override;
  void Destroyed() override;
  void Command(int id) override;

  SSpinControl year_, month_;
  SLabel yearLabel_, monthLabel_;
  SButton ok_, cancel_;
};

class UCounterDialog : public SModalDialog {
 public:
  UCounterDialog();
  bool Run();
  // A null date shows today.
  void SetDate(SDate date);
  SDate GetDate() const;
  // The signed range of the calendar; the dialog shows its negation as the
  // number of "days before".
  void SetRange(int range) { offset_.SetPosition(-range); }
  int GetRange() const { return -offset_.GetPosition(); }
  void SetInterval(int interval) { interval_.SetPosition(interval); }
  int GetInterval() const { return interval_.GetPosition(); }
  // The box is ticked whenever the dialog opens.
  bool IsEnabled() const { return show_.IsChecked(); }

 private:
  void Initialise() override;
  void Destroyed() override;
  void Command(int id) override;

  SSpinControl year_, month_, day_, offset_, interval_;
  SLabel yearLabel_, monthLabel_, dayLabel_, offsetLabel_, intervalLabel_;
  SCheckBox show_;
  SButton ok_, cancel_;
};

}  // namespace slib
