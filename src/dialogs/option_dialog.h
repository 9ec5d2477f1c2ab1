// UOptionDialog: the seven-page options dialog. The caller moves every
// setting in with the setters before Run and out with the getters after OK;
// colours, the background path, the holiday-script files and the memo backup
// are also acted on while the dialog is open. Windows only; the layout is in
// option_pages.h.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dialogs/option_pages.h"
#include "widgets/control.h"
#include "widgets/modal_dialog.h"

namespace slib {

class UCalendar;

class UOptionDialog : public SModalDialog {
 public:
  UOptionDialog();

  // Opens the dialog; true when it was closed with OK.
  bool Run();

  // The calendar whose memos "Backup memo" writes (none: the button does nothing).
  void SetCalendar(const UCalendar* calendar) { calendar_ = calendar; }

  // Check boxes, drop-down lists (the index reduced modulo the item count)
  // and spin boxes, by key.
  void SetValue(OptionKey key, int value);
  int GetValue(OptionKey key) const;
  // Edits: the name lists, the era table and the background image path.
  void SetText(OptionKey key, const SString& text);
  SString GetText(OptionKey key) const;
  void SetColor(int slot, SColor color);
  SColor GetColor(int slot) const;
  // Selects the face, else the default GUI font's face, else the first.
  // A face that is not in the list comes back unchanged while the user
  // leaves that selection alone.
  void SetFontFace(const SString& face);
  SString GetFontFace() const;
  void SetMargin(int x, int y);
  std::pair<int, int> GetMargin() const;

  // The control of a layout row (for the tests).
  SControl& Control(OptionKey key, int slot = 0) const;
  const STabControl& Tabs() const { return tabs_; }

 private:
  void Initialise() override;
  void Destroyed() override;
  void Command(int id) override;
  void Notify(int id, int code) override;

  void ShowPage(int page);
  void PickColor(int row);
  void ChangeBackground();
  void BackupMemo();

  STabControl tabs_;
  SButton ok_, cancel_, help_;
  std::vector<OptionRow> rows_;
  std::vector<std::unique_ptr<SControl>> controls_;  // one per layout row
  const UCalendar* calendar_ = nullptr;
  SString unlistedFace_;    // the face given when it is not in the list
  int unlistedIndex_ = -1;  // the item shown for it
};

}  // namespace slib
