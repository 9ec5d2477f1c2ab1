/*
 * Builds the jump and count-down dialogs on the shared modal base. Each constructor sets ranges,
 * starting positions and localised texts before any window exists. Initialise places and creates
 * the controls through CreateAll and CreateButtons, and Destroyed destroys every one of them. Run
 * sets the caption, and for the count-down also ticks the box, then is true only when Command
 * ended the loop with the OK id, because Command hands the pressed button's own id to End.
 */
#include "dialogs/date_dialogs.h"

#include <initializer_list>

#include "slib/language.h"

namespace slib {
namespace {

// The buttons take 1 and 2, below the ids from 10 that CreateAll hands out, so they never share an
// id with a listed control.
constexpr int kOkId = 1, kCancelId = 2;

// Places and creates the controls in order, with ids from 10 (a spin box
// takes two: its edit and its arrows).
void CreateAll(void* window, std::initializer_list<std::pair<SControl*, SRect>> controls) {
  // Every control takes two ids, spin box or not, so its place in the list fixes its id: in the
  // count-down dialog the 7th control, the offset, gets 22 and the 11th, the check box, gets 30.
  int id = 10;
  for (const auto& [control, rect] : controls) {
    control->Move(rect);
    control->Create(window, id);
    id += 2;
  }
}

void SetButtons(SButton& ok, SButton& cancel) {
  ok.SetText("OK");
  cancel.SetText(SelectLanguageText("Cancel\tja:キャンセル"));
}

void CreateButtons(void* window, SButton& ok, const SRect& okRect, SButton& cancel, const SRect& cancelRect) {
  ok.Move(okRect);
  ok.Create(window, kOkId);
  cancel.Move(cancelRect);
  cancel.Create(window, kCancelId);
}

}  // namespace

// ---- Jump ----

UJumpDialog::UJumpDialog() {
  // The year and month start at 1 within their ranges until SetYear and SetMonth set others.
  year_.SetRange(1, 3999);
  month_.SetRange(1, 12);
  year_.SetPosition(1);
  month_.SetPosition(1);
  yearLabel_.SetText(SelectLanguageText("/\tja:年\tkr:년\tch:年\ttw:年"));
  monthLabel_.SetText(SelectLanguageText(" \tja:月\tkr:월\tch:月\ttw:月"));
  SetButtons(ok_, cancel_);
}

bool UJumpDialog::Run() {
  SetTitle(SelectLanguageText("Jump\tja:移動"));
  // True only for OK: Command passes the pressed id, 1 or 2, straight to End.
  return SModalDialog::Run(100, 36) == 1;
}

void UJumpDialog::Initialise() {
  FitClient(190, 84);
  // The year edit gets id 10 and the month edit 14, with their labels at 12 and 16.
  CreateAll(Window(), {{&year_, {10, 10, 60, 30}},
                       {&yearLabel_, {70, 10, 90, 30}},
                       {&month_, {100, 10, 150, 30}},
                       {&monthLabel_, {160, 10, 180, 30}}});
  CreateButtons(Window(), ok_, {10, 50, 90, 74}, cancel_, {100, 50, 180, 74});
  Focus(ok_.Window());
}

void UJumpDialog::Destroyed() {
  for (SControl* control : std::initializer_list<SControl*>{&year_, &yearLabel_, &month_, &monthLabel_, &ok_, &cancel_})
    control->DestroyWindow();
}

void UJumpDialog::Command(int id) {
  if (id == kOkId || id == kCancelId) End(id);
}

// ---- Count-down ----

UCounterDialog::UCounterDialog() {
  year_.SetRange(1, 3999);
  month_.SetRange(1, 12);
  day_.SetRange(1, 31);
  // SetRange stores the negated range here, so the ranges that fit are also -1000..1000; a range
  // of -10 shows as 10 days before.
  offset_.SetRange(-1000, 1000);
  interval_.SetRange(1, 1000);
  // A null date fills the year, month and day with today.
  SetDate(SDate());
  interval_.SetPosition(1);
  yearLabel_.SetText(SelectLanguageText("/\tja:年\tkr:년\tch:年\ttw:年"));
  monthLabel_.SetText(SelectLanguageText("/\tja:月\tkr:월\ttw:月"));
  dayLabel_.SetText(SelectLanguageText("\tja:日\tkr:일\tch:号\ttw:號"));
  offsetLabel_.SetText(SelectLanguageText("days before\tja:日前から"));
  intervalLabel_.SetText(SelectLanguageText("each days\tja:日おきに表示"));
  show_.SetText(SelectLanguageText("Show counter\tja:カウンターを表示する") + "(&D)");
  SetButtons(ok_, cancel_);
}

bool UCounterDialog::Run() {
  SetTitle(SelectLanguageText("Settings of Countdown\tja:カウントダウンの設定"));
  // Ticked on every opening, so IsEnabled after Run reflects only what the user did in that run.
  show_.SetChecked(true);
  return SModalDialog::Run(120, 90) == 1;
}

void UCounterDialog::SetDate(SDate date) {
  if (date.IsNull()) date = SDate::Today();
  year_.SetPosition(date.GetYear());
  month_.SetPosition(date.GetMonth());
  day_.SetPosition(date.GetDay());
}

// Built from the three positions as they stand; the day range is 1..31 whatever the month.
SDate UCounterDialog::GetDate() const { return SDate(year_.GetPosition(), month_.GetPosition(), day_.GetPosition()); }

void UCounterDialog::Initialise() {
  FitClient(280, 184);
  // Ids come out as year 10, month 14, day 18, offset 22, interval 26 and the check box 30, labels
  // on the even ids between.
  CreateAll(Window(), {{&year_, {10, 10, 60, 30}},
                       {&yearLabel_, {65, 10, 80, 30}},
                       {&month_, {90, 10, 130, 30}},
                       {&monthLabel_, {135, 10, 150, 30}},
                       {&day_, {160, 10, 200, 30}},
                       {&dayLabel_, {205, 10, 220, 40}},
                       {&offset_, {10, 50, 100, 70}},
                       {&offsetLabel_, {110, 50, 220, 70}},
                       {&interval_, {10, 80, 100, 100}},
                       {&intervalLabel_, {110, 80, 220, 100}},
                       {&show_, {10, 110, 270, 130}}});
  CreateButtons(Window(), ok_, {10, 150, 90, 174}, cancel_, {100, 150, 180, 174});
  Focus(ok_.Window());
}

void UCounterDialog::Destroyed() {
  // Every control created in Initialise is destroyed here, labels included.
  for (SControl* control : std::initializer_list<SControl*>{&year_, &yearLabel_, &month_, &monthLabel_, &day_,
                                                            &dayLabel_, &offset_, &offsetLabel_, &interval_,
                                                            &intervalLabel_, &show_, &ok_, &cancel_})
    control->DestroyWindow();
}

void UCounterDialog::Command(int id) {
  if (id == kOkId || id == kCancelId) End(id);
}

}  // namespace slib
