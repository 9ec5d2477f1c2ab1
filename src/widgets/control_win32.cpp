// The control wrappers' windows: creation, value transfer and the colour
// swatch's painting.
#include <windows.h>
#include <commctrl.h>

#include "widgets/control.h"
#include "widgets/control_rules.h"

namespace slib {
namespace {

// Every handle the wrappers keep is an HWND stored as void*; this turns it back.
HWND H(void* window) { return static_cast<HWND>(window); }

SString WindowText(HWND window) {
  // One byte more than kControlTextLimit for the NUL, so GetWindowTextA copies at most 255
  // characters and a 300-character text comes back cut to 255.
  char buffer[kControlTextLimit + 1] = {};
  int n = GetWindowTextA(window, buffer, sizeof buffer);
  // n is 0 for an empty text or a failed call, and either gives an empty string.
  return n > 0 ? SString(buffer, buffer + n) : SString();
}

// The window's rectangle in its parent's client coordinates.
SRect ChildRect(HWND window, HWND parent) {
  RECT r;
  if (!GetWindowRect(window, &r)) return SRect();
  // GetWindowRect gives screen coordinates; mapping from the screen (nullptr) into the parent
  // converts both corners, read as two POINTs.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return SRect(r.left, r.top, r.right, r.bottom);
}

}  // namespace

SControl::SControl(const char* className, uint32_t style, uint32_t extendedStyle)
    : className_(className), style_(style | WS_CHILD | WS_VISIBLE), extendedStyle_(extendedStyle) {}

// A window still present is destroyed directly, not through DestroyWindow, so nothing is pulled
// back.
SControl::~SControl() {
  if (window_) ::DestroyWindow(H(window_));
}

int SControl::Create(void* parent, int id) {
  // Going through DestroyWindow first pulls the old window's values, so the new window starts from
  // them.
  if (window_) DestroyWindow();
  parent_ = parent;
  id_ = id;
  // The stored WS_VISIBLE is replaced by visible_, and WS_DISABLED is added while disabled; a
  // disabled edit therefore gets 0x50010080 | WS_DISABLED.
  DWORD style = (style_ & ~WS_VISIBLE) | (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED);
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(H(parent), GWLP_HINSTANCE));
  HWND window = CreateWindowExA(extendedStyle_, className_.c_str(), text_.c_str(), style, rect_.left, rect_.top,
                                rect_.right - rect_.left, rect_.bottom - rect_.top, H(parent), nullptr, instance,
                                nullptr);
  // When creation fails, window_ stays null and every getter keeps answering from the stored
  // values.
  if (!window) return 1;
  window_ = window;
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  // The id goes in through GWL_ID rather than the menu argument, so GetDlgCtrlID returns it.
  SetWindowLongA(window, GWL_ID, id);
  // PushValue comes after window_ is set because the overrides send their messages through Send on
  // window_.
  PushValue();
  return 0;
}

// The order matters: PullValue, the rectangle and the text are all read while the window still
// exists, and window_ is cleared last so the getters fall back to what was kept.
void SControl::DestroyWindow() {
  if (!window_) return;
  PullValue();
  // Keeps a moved window's position; the fourth control of the test dialog comes back as (4, 76,
  // 150, 96).
  rect_ = ChildRect(H(window_), H(parent_));
  text_ = WindowText(H(window_));
  ::DestroyWindow(H(window_));
  window_ = nullptr;
}

// Each setter stores its value first and mirrors it into the window only if one exists, so it
// works before, during and after a dialog's run.
void SControl::Show(bool visible) {
  visible_ = visible;
  if (window_) ShowWindow(H(window_), visible ? SW_SHOW : SW_HIDE);
}

void SControl::Move(const SRect& rect) {
  rect_ = rect;
  if (window_) MoveWindow(H(window_), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void SControl::SetText(const SString& text) {
  text_ = text;
  if (window_) SetWindowTextA(H(window_), text.c_str());
}

SString SControl::GetText() const { return window_ ? WindowText(H(window_)) : text_; }

void SControl::Enable(bool enabled) {
  enabled_ = enabled;
  if (window_) EnableWindow(H(window_), enabled);
}

// The LRESULT is narrowed to long; callers reach this only while window_ is set.
long SControl::Send(unsigned message, uintptr_t wParam, intptr_t lParam) const {
  return static_cast<long>(SendMessageA(H(window_), message, wParam, lParam));
}

// ---- Check box ----

bool SCheckBox::IsChecked() const { return window_ ? Send(BM_GETCHECK) == BST_CHECKED : checked_; }

void SCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  if (window_) Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

// Re-sends the stored state through SetChecked once the window exists.
void SCheckBox::PushValue() { SetChecked(checked_); }
// Runs while the window is still alive, so IsChecked reads the box's real state.
void SCheckBox::PullValue() { checked_ = IsChecked(); }

// ---- Combo box ----

void SComboBox::SetItems(const SArray<SString>& items) {
  // The stored selection is not reduced again here; FillWindow sends it as it stands.
  items_ = items;
  if (window_) FillWindow();
}

// "a b  c" gives the three items a, b and c.
void SComboBox::SetWordItems(const SString& words) { SetItems(SplitWordList(words)); }

SArray<SString> SComboBox::GetItems() const {
  if (!window_) return items_;
  SArray<SString> items;
  int count = Send(CB_GETCOUNT);
  for (int i = 0; i < count; ++i) {
    int length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(i));
    // A negative length (CB_ERR) skips that index.
    if (length < 0) continue;
    // One extra byte for the NUL that CB_GETLBTEXT writes; SString then stops at that NUL.
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    Send(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&buffer[0]));
    items.Append(SString(buffer.c_str()));
  }
  return items;
}

void SComboBox::SetSelection(int index) {
  // The index is reduced against the items held now, so items must be set before the selection:
  // with no items any index gives 0, and 9 of seven gives 2.
  selection_ = ReduceIndex(index, items_.Count());
  if (window_) Send(CB_SETCURSEL, static_cast<WPARAM>(selection_));
}

int SComboBox::GetSelection() const {
  if (!window_) return selection_;
  int current = Send(CB_GETCURSEL);
  // CB_GETCURSEL reports -1 when nothing is selected, which becomes 0.
  return current < 0 ? 0 : current;
}

void SComboBox::FillWindow() {
  // The list is emptied first, so refilling never duplicates items.
  Send(CB_RESETCONTENT);
  for (const SString& item : items_) Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  Send(CB_SETCURSEL, static_cast<WPARAM>(selection_));
}

void SComboBox::PushValue() { FillWindow(); }
void SComboBox::PullValue() {
  items_ = GetItems();
  selection_ = GetSelection();
}

// ---- Tab control ----

void STabControl::SetNames(const SArray<SString>& names) {
  names_ = names;
  if (window_) FillWindow();
}

void STabControl::SetSelection(int index) {
  selection_ = ReduceIndex(index, names_.Count());
  if (window_) Send(TCM_SETCURSEL, static_cast<WPARAM>(selection_));
}

int STabControl::GetSelection() const {
  if (!window_) return selection_;
  int current = Send(TCM_GETCURSEL);
  return current < 0 ? 0 : current;
}

void STabControl::FillWindow() {
  // Kept before the items are deleted, then passed to SetSelection, which reduces it against the
  // new name count and selects it in the window.
  int selection = selection_;
  Send(TCM_DELETEALLITEMS);
  for (int i = 0; i < names_.Count(); ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    // TCITEMA takes a non-const pointer even for insertion.
    item.pszText = const_cast<char*>(names_[i].c_str());
    Send(TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  SetSelection(selection);
}

void STabControl::PushValue() { FillWindow(); }
// Only the selection is read back; the names stay the stored ones.
void STabControl::PullValue() { selection_ = GetSelection(); }

// ---- Spin box ----

SSpinControl::~SSpinControl() {
  // The base destructor still handles the edit; only the up-down is destroyed here.
  if (upDown_) ::DestroyWindow(H(upDown_));
}

// The edit is made first so it can serve as the buddy; the up-down takes id + 1, size 0
// (UDS_ALIGNRIGHT places it beside the buddy) and the stored range and position. Create returns 0
// even when no up-down was made, and GetPosition then keeps using position_.
int SSpinControl::Create(void* parent, int id) {
  if (int failed = SControl::Create(parent, id)) return failed;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(H(parent), GWLP_HINSTANCE));
  // WS_CHILD | WS_VISIBLE | WS_BORDER | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS
  upDown_ = CreateUpDownControl(0x508000A6, 0, 0, 0, 0, H(parent), id + 1, instance, H(window_), upper_, lower_,
                                position_);
  // Base Create applied visibility and the enabled state to the edit only, so the up-down gets
  // them here.
  if (upDown_ && !visible_) ShowWindow(H(upDown_), SW_HIDE);
  if (upDown_ && !enabled_) EnableWindow(H(upDown_), FALSE);
  return 0;
}

void SSpinControl::PullValue() {
  position_ = GetPosition();
  if (!upDown_) return;
  // UDM_GETRANGE puts the maximum in the low word and the minimum in the high word; -1000..1000
  // reads as 0x03E8 = 1000 and 0xFC18 = -1000.
  LRESULT range = SendMessageA(H(upDown_), UDM_GETRANGE, 0, 0);
  upper_ = SpinPosition(static_cast<long>(range));
  lower_ = SpinPosition(static_cast<long>(range >> 16));
}

void SSpinControl::DestroyWindow() {
  if (!window_) return;
  // The base pulls values first, and PullValue still needs the up-down, so the up-down is
  // destroyed only afterwards.
  SControl::DestroyWindow();
  if (upDown_) ::DestroyWindow(H(upDown_));
  upDown_ = nullptr;
}

void SSpinControl::Show(bool visible) {
  SControl::Show(visible);
  if (upDown_) ShowWindow(H(upDown_), visible ? SW_SHOW : SW_HIDE);
}

void SSpinControl::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  // MAKELPARAM(upper, lower) keeps the maximum in the low word, as UDM_SETRANGE reads it; each
  // bound is cut to 16 bits.
  if (upDown_) SendMessageA(H(upDown_), UDM_SETRANGE, 0, MAKELPARAM(upper, lower));
}

int SSpinControl::GetPosition() const {
  if (!upDown_) return position_;
  // The high word, nonzero on an error, is dropped by SpinPosition.
  return SpinPosition(static_cast<long>(SendMessageA(H(upDown_), UDM_GETPOS, 0, 0)));
}

void SSpinControl::SetPosition(int position) {
  position_ = position;
  // -5 is sent as 0xFFFB and read back as -5; with UDS_SETBUDDYINT the up-down writes the number
  // into the edit, and position_ itself is not clamped.
  if (upDown_) SendMessageA(H(upDown_), UDM_SETPOS, 0, MAKELPARAM(position & 0xFFFF, 0));
}

// ---- Colour swatch ----

namespace {

// The name of the window property that holds the swatch's original window procedure.
constexpr const char kSwatchProp[] = "RuvaneSwatchClassProc";

LRESULT CALLBACK SwatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC classProc = reinterpret_cast<WNDPROC>(GetPropA(window, kSwatchProp));
  // The class procedure runs first, and the fill is then drawn over whatever it painted.
  LRESULT result = CallWindowProcA(classProc, window, message, wParam, lParam);
  if (message == WM_PAINT) {
    // Create stores the object in GWLP_USERDATA; without it the brush is black (0).
    auto* swatch = reinterpret_cast<SColorControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    RECT r;
    GetClientRect(window, &r);
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(swatch ? swatch->GetColor().ToColorRef() : 0);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    // NULL_PEN draws no outline, and Rectangle leaves out the right and bottom edges, so +1 makes
    // the fill cover the whole client area.
    Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
    SelectObject(dc, oldPen);
    // The original objects are selected back before the brush is deleted, so the brush is never
    // deleted while selected.
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
  } else if (message == WM_NCDESTROY) {
    // WM_NCDESTROY is the window's last message, so the property is removed only after every other
    // message has been forwarded.
    RemovePropA(window, kSwatchProp);
  }
  return result;
}

}  // namespace

int SColorControl::Create(void* parent, int id) {
  if (int failed = SControl::Create(parent, id)) return failed;
  HWND window = H(window_);
  // The window holds a pointer to this object, so the object must outlive the window; its
  // destructor destroys any window that remains.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The old procedure is stored before the replacement, so SwatchProc finds it from its very first
  // message.
  SetPropA(window, kSwatchProp, reinterpret_cast<HANDLE>(GetWindowLongPtrA(window, GWLP_WNDPROC)));
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SwatchProc));
  return 0;
}

void SColorControl::SetColor(SColor color) {
  color_ = color;
  // RDW_INTERNALPAINT together with RDW_UPDATENOW makes the window handle WM_PAINT at once even
  // with nothing invalid, and the fill, drawn through GetDC, covers the whole client area.
  if (window_) RedrawWindow(H(window_), nullptr, nullptr, RDW_UPDATENOW | RDW_INTERNALPAINT);
}

}  // namespace slib
