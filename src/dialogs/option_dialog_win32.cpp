// The options dialog's windows: the tab control and its pages, the colour
// chooser, the background image and memo backup file dialogs, and the
// holiday-script files opened in their editor.
#include <windows.h>
#include <commdlg.h>

#include "dialogs/option_dialog.h"
#include "slib/font.h"
#include "slib/language.h"
#include "slib/message.h"
#include "slib/path.h"
#include "view/calendar.h"
#include "widgets/file_dialog.h"
#include "widgets/shell.h"

namespace slib {
namespace {

// Ids 1 to 4 go to the tab control and the three buttons. Page controls start at 5 and take two
// ids each, so Command can work out the layout row from any page id.
constexpr int kTabId = 1, kOkId = 2, kCancelId = 3, kHelpId = 4, kFirstPageId = 5;
constexpr int kHelpContext = 1001;
constexpr int kClientWidth = 384, kClientHeight = 226;

// Builds one page control for a layout row, before its window exists. The row's kind picks the
// class, and a spin box gets its range here. The stored page lets Initialise and ShowPage show
// only the controls of the selected tab.
std::unique_ptr<SControl> MakeControl(const OptionRow& row) {
  std::unique_ptr<SControl> control;
  switch (row.kind) {
    case OptionKind::kLabel: control = std::make_unique<SLabel>(); break;
    case OptionKind::kCheck: control = std::make_unique<SCheckBox>(); break;
    case OptionKind::kCombo: control = std::make_unique<SComboBox>(); break;
    case OptionKind::kEdit: control = std::make_unique<SEdit>(); break;
    case OptionKind::kSwatch: control = std::make_unique<SColorControl>(); break;
    case OptionKind::kButton: control = std::make_unique<SButton>(); break;
    case OptionKind::kSpin: {
      auto spin = std::make_unique<SSpinControl>();
      spin->SetRange(row.lower, row.upper);
      control = std::move(spin);
      break;
    }
  }
  control->SetText(row.text);
  control->Move(row.rect);
  control->page = row.page;
  return control;
}

// Page controls take every second id: a spin box's arrows take the id after its edit's.
int PageControlId(size_t row) { return kFirstPageId + 2 * static_cast<int>(row); }

// Both script paths use the same file name, one from ModuleFolderFile and one from PerUserFile.
// Initialise enables each button, and Command opens each script, only when IsFile finds the file.
SString AllUsersScript() { return ModuleFolderFile("holidays.txt"); }
SString UserScript() { return PerUserFile("holidays.txt"); }

// Sets the colour chooser's caption to the text handed in its custom data.
UINT_PTR CALLBACK ColorHook(HWND window, UINT message, WPARAM, LPARAM lParam) {
  // At WM_INITDIALOG, lParam is the CHOOSECOLORA passed to ChooseColorA. PickColor stored the
  // button text in its lCustData. Returning 0 lets the chooser's own procedure handle the message.
  if (message == WM_INITDIALOG)
    SetWindowTextA(window, reinterpret_cast<const char*>(reinterpret_cast<CHOOSECOLORA*>(lParam)->lCustData));
  return 0;
}

}  // namespace

// rows_ is declared before controls_, so it is filled before this body runs. controls_[i] is
// always made from rows_[i], and Control and Command rely on that pairing.
UOptionDialog::UOptionDialog() : rows_(OptionLayout()) {
  tabs_.SetNames(OptionPageNames());
  ok_.SetText("OK");
  cancel_.SetText(SelectLanguageText("Cancel\tja:キャンセル"));
  help_.SetText(SelectLanguageText("Help\tja:ヘルプ") + "(&H)");
  for (const OptionRow& row : rows_) controls_.push_back(MakeControl(row));
  // Only these five combos get word lists; the font combo is filled with the installed faces
  // instead. The casts hold because OptionLayout makes each of these keys a kCombo row.
  for (OptionKey key : {OptionKey::kFirstDay, OptionKey::kHeaderDesign, OptionKey::kWeekdayIndexDesign,
                        OptionKey::kDateDesign, OptionKey::kFooterDesign})
    static_cast<SComboBox&>(Control(key)).SetWordItems(OptionListWords(key));
  static_cast<SComboBox&>(Control(OptionKey::kFontFace)).SetItems(SFont::ListFaces(true));
}

// Only OK ends with 1; Cancel ends with 2. Any other result, including a dialog that could not be
// shown, reads as not OK.
bool UOptionDialog::Run() {
  SetTitle(SelectLanguageText("Options\tja:オプション"));
  return SModalDialog::Run(192, 104) == 1;
}

// Maps a key and colour slot to the control made for that row. The key and slot must exist in
// OptionLayout, because a -1 from FindOptionRow is not checked before indexing.
SControl& UOptionDialog::Control(OptionKey key, int slot) const {
  return *controls_[static_cast<size_t>(FindOptionRow(rows_, key, slot))];
}

// Writes the value through whichever of the three classes the control is. Labels, edits, swatches
// and buttons ignore it.
void UOptionDialog::SetValue(OptionKey key, int value) {
  SControl& control = Control(key);
  if (auto* check = dynamic_cast<SCheckBox*>(&control)) check->SetChecked(value != 0);
  if (auto* combo = dynamic_cast<SComboBox*>(&control)) combo->SetSelection(value);
  if (auto* spin = dynamic_cast<SSpinControl*>(&control)) spin->SetPosition(value);
}

// Any control that is not a check box, combo or spin box reads as 0.
int UOptionDialog::GetValue(OptionKey key) const {
  const SControl& control = Control(key);
  if (auto* check = dynamic_cast<const SCheckBox*>(&control)) return check->IsChecked() ? 1 : 0;
  if (auto* combo = dynamic_cast<const SComboBox*>(&control)) return combo->GetSelection();
  if (auto* spin = dynamic_cast<const SSpinControl*>(&control)) return spin->GetPosition();
  return 0;
}

void UOptionDialog::SetText(OptionKey key, const SString& text) { Control(key).SetText(text); }
SString UOptionDialog::GetText(OptionKey key) const { return Control(key).GetText(); }

// The cast is valid because every kColor row has kind kSwatch, and MakeControl builds those as
// SColorControl.
void UOptionDialog::SetColor(int slot, SColor color) {
  static_cast<SColorControl&>(Control(OptionKey::kColor, slot)).SetColor(color);
}

SColor UOptionDialog::GetColor(int slot) const {
  return static_cast<const SColorControl&>(Control(OptionKey::kColor, slot)).GetColor();
}

void UOptionDialog::SetFontFace(const SString& face) {
  auto& list = static_cast<SComboBox&>(Control(OptionKey::kFontFace));
  const SArray<SString> faces = list.GetItems();
  const int index = ChooseFaceIndex(faces, face, SFont::DefaultFace());
  list.SetSelection(index);
  // The default GUI face is often a name the font list does not hold (such
  // as "MS Shell Dlg"): OK without touching the list must not replace it by
  // whichever face sorts first.
  const bool listed = faces.Find(face) >= 0;
  unlistedFace_ = listed ? SString() : face;
  unlistedIndex_ = listed ? -1 : index;
}

// Only the index is compared. If the user moves away from unlistedIndex_ and back, the unlisted
// face is returned again instead of the item's text. An empty list gives an empty string.
SString UOptionDialog::GetFontFace() const {
  auto& list = static_cast<const SComboBox&>(Control(OptionKey::kFontFace));
  const int selection = list.GetSelection();
  if (unlistedIndex_ >= 0 && selection == unlistedIndex_) return unlistedFace_;
  return list.Count() ? list.GetItems()[selection] : SString();
}

void UOptionDialog::SetMargin(int x, int y) {
  SetValue(OptionKey::kMarginX, x);
  SetValue(OptionKey::kMarginY, y);
}

std::pair<int, int> UOptionDialog::GetMargin() const {
  return {GetValue(OptionKey::kMarginX), GetValue(OptionKey::kMarginY)};
}

// Runs once the dialog window exists. It sizes the client area, then creates the tabs, the buttons
// and every page control, and shows only the controls of the selected page.
void UOptionDialog::Initialise() {
  FitClient(kClientWidth, kClientHeight);
  void* window = Window();
  tabs_.Move({2, 2, 380, 190});
  tabs_.Create(window, kTabId);
  ok_.Move({20, 196, 92, 220});
  ok_.Create(window, kOkId);
  cancel_.Move({108, 196, 190, 220});
  cancel_.Create(window, kCancelId);
  help_.Move({206, 196, 288, 220});
  help_.Create(window, kHelpId);
  for (size_t i = 0; i < controls_.size(); ++i) {
    SControl& control = *controls_[i];
    control.Show(rows_[i].page == tabs_.GetSelection());
    control.Move(rows_[i].rect);
    // Row i gets id 5 + 2i, for example 5, 7, 9. Command reverses this with (id - 5) / 2.
    control.Create(window, PageControlId(i));
  }
  // Each script button is enabled only if its file exists when the dialog opens. Command checks
  // IsFile again before opening the file.
  Control(OptionKey::kAllUsersScript).Enable(IsFile(AllUsersScript()));
  Control(OptionKey::kUserScript).Enable(IsFile(UserScript()));
  Focus(ok_.Window());
}

void UOptionDialog::Destroyed() {
  tabs_.DestroyWindow();
  ok_.DestroyWindow();
  cancel_.DestroyWindow();
  help_.DestroyWindow();
  for (auto& control : controls_) control->DestroyWindow();
}

// Any notification from the tab control, whatever its code, shows the page of the current
// selection.
void UOptionDialog::Notify(int id, int) {
  if (id == kTabId) ShowPage(tabs_.GetSelection());
}

void UOptionDialog::ShowPage(int page) {
  for (auto& control : controls_) control->Show(control->page == page);
}

void UOptionDialog::Command(int id) {
  switch (id) {
    case kOkId: End(1); return;
    case kCancelId: End(2); return;
    case kHelpId: OpenHelp(Window(), kHelpContext); return;
    default: break;
  }
  // Example: id 9 gives row 2. A spin box's arrow id, such as 10, also gives row 2 through integer
  // division. Ids below 5 are rejected by the first test.
  int row = (id - kFirstPageId) / 2;
  if (id < kFirstPageId || row >= static_cast<int>(controls_.size())) return;
  // Only the action-button rows do anything here; commands from other page controls are ignored.
  switch (rows_[static_cast<size_t>(row)].key) {
    case OptionKey::kColorButton: PickColor(row); break;
    // Clearing only empties the path edit. The caller reads the new path with GetText after OK.
    case OptionKey::kClearBackground: SetText(OptionKey::kBackgroundImage, SString()); break;
    case OptionKey::kChangeBackground: ChangeBackground(); break;
    case OptionKey::kAllUsersScript:
      if (IsFile(AllUsersScript())) ShellOpen(AllUsersScript());
      break;
    case OptionKey::kUserScript:
      if (IsFile(UserScript())) ShellOpen(UserScript());
      break;
    case OptionKey::kBackupMemo: BackupMemo(); break;
    default: break;
  }
}

// Row and row - 1 are a colour button and its swatch, because OptionLayout adds each swatch just
// before its button.
void UOptionDialog::PickColor(int row) {
  // The swatch is the control before its button in the same row.
  auto& swatch = static_cast<SColorControl&>(*controls_[static_cast<size_t>(row - 1)]);
  SString caption = controls_[static_cast<size_t>(row)]->GetText();
  // The custom-colour table is zeroed and lives only for this call, so custom colours do not carry
  // over between openings.
  COLORREF custom[16] = {};
  CHOOSECOLORA choose = {};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = static_cast<HWND>(Window());
  choose.rgbResult = swatch.GetColor().ToColorRef();
  choose.lpCustColors = custom;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
  // The caption string stays alive until ChooseColorA returns, so the hook can read this pointer
  // safely during the call.
  choose.lCustData = reinterpret_cast<LPARAM>(caption.c_str());
  choose.lpfnHook = ColorHook;
  // The swatch changes only when ChooseColorA returns nonzero. A cancelled chooser leaves the
  // colour as it was.
  if (::ChooseColorA(&choose)) swatch.SetColor(SColor::FromColorRef(choose.rgbResult));
}

// Only the first chosen file is used. A cancelled dialog, or one with no file, leaves the path
// unchanged.
void UOptionDialog::ChangeBackground() {
  SFileDialog dialog;
  dialog.owner = Window();
  dialog.title = FromUtf8("背景画像の変更");
  dialog.filters.Add(SelectLanguageText("Bitmap Image\tja:ビットマップ") + "(*.bmp)", "*.bmp");
  if (dialog.RunOpen() && !dialog.files.IsEmpty()) SetText(OptionKey::kBackgroundImage, dialog.files[0]);
}

// Does nothing when no calendar was set. The save dialog suggests memo.txt in the current folder.
// After a file is confirmed, the result of SaveMemos goes to ShowError.
void UOptionDialog::BackupMemo() {
  if (!calendar_) return;
  SFileDialog dialog;
  dialog.owner = Window();
  dialog.title = SelectLanguageText("Backup Memo\tja:メモのバックアップ");
  dialog.filters.Add(SelectLanguageText("Text File\tja:テキストファイル") + "(*.txt)", "*.txt");
  dialog.files.Append(CurrentFolderFile("memo.txt"));
  if (!dialog.RunSave() || dialog.files.IsEmpty()) return;
  ShowError(calendar_->SaveMemos(dialog.files[0]));
}

}  // namespace slib
