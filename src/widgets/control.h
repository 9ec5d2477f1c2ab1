// The control wrappers of the dialogs: each object describes one child
// window (class, styles, text, rectangle, value) and keeps its value while
// no window exists. Create pushes the value into a new window; destroying the
// window pulls the value back, so callers fill a dialog before it runs and
// read it after it has closed. Windows only; the value rules are in
// control_rules.h.
#pragma once

#include <cstdint>

#include "slib/array.h"
#include "slib/color.h"
#include "slib/geometry.h"
#include "slib/string.h"

namespace slib {

// Longest window text a wrapper takes back from its window.
constexpr int kControlTextLimit = 255;

class SControl {
 public:
  // WS_CHILD | WS_VISIBLE is added to every style.
  SControl(const char* className, uint32_t style, uint32_t extendedStyle);
  virtual ~SControl();
  SControl(const SControl&) = delete;
  SControl& operator=(const SControl&) = delete;

  // Makes the window as a child of parent (an existing one is destroyed
  // first), with the stored text, rectangle, visibility and enabled state,
  // the default GUI font and the id. 0, or 1 when no window was made (the
  // object then stays a value holder).
  virtual int Create(void* parent, int id);
  // Keeps the window's values in the object, then destroys the window.
  virtual void DestroyWindow();
  virtual void* Window() const { return window_; }
  virtual void Show(bool visible);

  void Move(const SRect& rect);
  const SRect& Rect() const { return rect_; }
  void SetText(const SString& text);
  SString GetText() const;
  void Enable(bool enabled);
  bool IsVisible() const { return visible_; }
  bool IsEnabled() const { return enabled_; }
  int Id() const { return id_; }

  int page = 0;  // the tab page of a tabbed dialog

 protected:
  // Pushes the object's value into the window just made.
  virtual void PushValue() {}
  // Takes the window's value into the object before the window goes.
  virtual void PullValue() {}
  long Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) const;

  SString className_;
  uint32_t style_;
  uint32_t extendedStyle_;
  void* window_ = nullptr;
  void* parent_ = nullptr;
  SString text_;
  SRect rect_;
  int id_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
};

class SLabel : public SControl {
 public:
  explicit SLabel(uint32_t style = 0) : SControl("STATIC", style, 0) {}
};

class SButton : public SControl {
 public:
  SButton() : SControl("BUTTON", 0x10001, 0) {}  // WS_TABSTOP | BS_DEFPUSHBUTTON
};

class SCheckBox : public SControl {
 public:
  SCheckBox() : SControl("BUTTON", 0x10003, 0) {}  // WS_TABSTOP | BS_AUTOCHECKBOX
  bool IsChecked() const;
  void SetChecked(bool checked);

 protected:
  void PushValue() override;
  void PullValue() override;

 private:
  bool checked_ = false;
};

class SEdit : public SControl {
 public:
  SEdit() : SControl("EDIT", 0x10080, 0x200) {}  // WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE
};

class SComboBox : public SControl {
 public:
  // WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_HASSTRINGS
  SComboBox() : SControl("COMBOBOX", 0x210243, 0) {}
  void SetItems(const SArray<SString>& items);
  // Each non-empty blank-separated word of the text becomes an item.
  void SetWordItems(const SString& words);
  SArray<SString> GetItems() const;
  int Count() const { return items_.Count(); }
  // The index reduced modulo the item count.
  void SetSelection(int index);
  int GetSelection() const;

 protected:
  void PushValue() override;
  void PullValue() override;

 private:
  void FillWindow();
  SArray<SString> items_;
  int selection_ = 0;
};

class STabControl : public SControl {
 public:
  STabControl() : SControl("SysTabControl32", 0x4010000, 0) {}  // WS_CLIPSIBLINGS | WS_TABSTOP
  void SetNames(const SArray<SString>& names);
  const SArray<SString>& Names() const { return names_; }
  void SetSelection(int index);
  int GetSelection() const;

 protected:
  void PushValue() override;
  void PullValue() override;

 private:
  void FillWindow();
  SArray<SString> names_;
  int selection_ = 0;
};

// An edit with an up-down control beside it.
class SSpinControl : public SControl {
 public:
  // WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE: without the scrolling a
  // narrow box (the year beside its arrows) refuses a fourth digit.
  SSpinControl() : SControl("EDIT", 0x10080, 0x200) {}
  ~SSpinControl() override;
  int Create(void* parent, int id) override;
  void DestroyWindow() override;
  void Show(bool visible) override;
  void* UpDownWindow() const { return upDown_; }
  void SetRange(int lower, int upper);
  int Lower() const { return lower_; }
  int Upper() const { return upper_; }
  int GetPosition() const;
  void SetPosition(int position);

 protected:
  void PullValue() override;

 private:
  void* upDown_ = nullptr;
  int position_ = 0;
  int upper_ = 1000;
  int lower_ = 0;
};

// A swatch that paints its colour.
class SColorControl : public SControl {
 public:
  SColorControl() : SControl("STATIC", 0x10000, 0x200) {}  // WS_TABSTOP, WS_EX_CLIENTEDGE
  int Create(void* parent, int id) override;
  SColor GetColor() const { return color_; }
  void SetColor(SColor color);

 private:
  SColor color_;
};

}  // namespace slib
