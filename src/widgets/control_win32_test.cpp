// The wrappers and the modal dialog on real windows: classes and styles,
// values pushed into the windows and taken back when the dialog closes.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "support/open_dialog_win32.h"
#include "widgets/control.h"
#include "widgets/modal_dialog.h"

namespace slib {
namespace {

using ruvane::testing::WhileOpen;

// Same conversion as in the wrapper code: the wrappers hand out their windows as void*.
HWND H(void* window) { return static_cast<HWND>(window); }

// A dialog with one control of each kind.
class Sample : public SModalDialog {
 public:
  SLabel label;
  SButton button;
  SCheckBox check;
  SEdit edit;
  SComboBox combo;
  STabControl tabs;
  SSpinControl spin;
  SColorControl swatch;

  // Each control sits 24 pixels below the one before it, with ids 10, 12, …, 24; the step of 2
  // leaves id + 1 free for the spin control's up-down (22 and 23).
  void Initialise() override {
    int id = 10;
    int top = 4;
    for (SControl* control : All()) {
      control->Move({4, top, 150, top + 20});
      control->Create(Window(), id);
      id += 2;
      top += 24;
    }
  }
  // Runs while the dialog's children still exist, so each wrapper pulls its value back before the
  // windows go; this is how the values outlive Run.
  void Destroyed() override {
    for (SControl* control : All()) control->DestroyWindow();
  }
  void Command(int id) override {
    if (id == IDOK) End(7);
  }
  // The order fixes each control's id and position and must match the expected table below.
  std::vector<SControl*> All() { return {&label, &button, &check, &edit, &combo, &tabs, &spin, &swatch}; }
};

SArray<SString> Weekdays() {
  SArray<SString> days;
  for (const char* day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"}) days.Append(day);
  return days;
}

TEST(Controls, ClassesAndStylesOfTheWindows) {
  Sample dialog;
  dialog.edit.Enable(false);  // disabled before creation
  struct Expected {
    const char* className;
    DWORD style, extendedStyle;
  };
  // Each style from the header carries the WS_CHILD | WS_VISIBLE (0x50000000) that the constructor
  // adds.
  const Expected expected[] = {{"Static", 0x50000000, 0},
                               {"Button", 0x50010001, 0},
                               {"Button", 0x50010003, 0},
                               {"Edit", 0x50010080 | WS_DISABLED, WS_EX_CLIENTEDGE},
                               {"ComboBox", 0x50010243, 0},  // the combo box drops WS_VSCROLL itself,
                               {"SysTabControl32", 0x54010000, 0},
                               {"Edit", 0x50010080, WS_EX_CLIENTEDGE},
                               {"Static", 0x50010000, WS_EX_CLIENTEDGE}};
  std::vector<SControl*> all = dialog.All();
  WhileOpen act([&](HWND window) {
    for (size_t i = 0; i < all.size(); ++i) {
      HWND control = H(all[i]->Window());
      ASSERT_NE(control, nullptr) << i;
      EXPECT_EQ(GetParent(control), window);
      EXPECT_EQ(GetDlgCtrlID(control), 10 + 2 * static_cast<int>(i));
      EXPECT_STRCASEEQ(WhileOpen::ClassOf(control).c_str(), expected[i].className) << i;
      // Only the expected bits are required, so bits the windows add themselves do not fail the
      // check.
      EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & expected[i].style, expected[i].style) << i;
      // Of the extended styles, only WS_EX_CLIENTEDGE is compared.
      EXPECT_EQ(GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, expected[i].extendedStyle) << i;
      EXPECT_EQ(SendMessageA(control, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
    }
    HWND upDown = H(dialog.spin.UpDownWindow());
    ASSERT_NE(upDown, nullptr);
    EXPECT_EQ(GetDlgCtrlID(upDown), GetDlgCtrlID(H(dialog.spin.Window())) + 1);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(upDown, GWL_STYLE)) & 0x500000A6u, 0x500000A6u);  // no WS_BORDER kept
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(upDown, UDM_GETBUDDY, 0, 0)), H(dialog.spin.Window()));
    dialog.End(7);
  });
  // Run returns the value given to End; after it, the dialog's window is gone.
  EXPECT_EQ(dialog.Run(150, 130), 7);
  EXPECT_EQ(dialog.Window(), nullptr);
}

TEST(Controls, ValuesGoIntoTheWindowsAndComeBackAfterClosing) {
  Sample dialog;
  dialog.combo.SetItems(Weekdays());
  // Before any window, 9 of the seven days reduces to 2, and at 653 -1 reduces to 6.
  dialog.combo.SetSelection(9);
  EXPECT_EQ(dialog.combo.GetSelection(), 2);
  dialog.tabs.SetNames(Weekdays());
  dialog.tabs.SetSelection(-1);
  EXPECT_EQ(dialog.tabs.GetSelection(), 6);
  dialog.spin.SetRange(-1000, 1000);
  dialog.spin.SetPosition(-5);
  // 300 characters go in, but only kControlTextLimit (255) are taken back at 680.
  dialog.edit.SetText(SString(std::string(300, 'x')));
  dialog.swatch.SetColor(SColor(255, 0, 0));
  WhileOpen act([&](HWND window) {
    EXPECT_EQ(SendMessageA(H(dialog.combo.Window()), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageA(H(dialog.combo.Window()), CB_GETCOUNT, 0, 0), 7);
    EXPECT_EQ(SendMessageA(H(dialog.tabs.Window()), TCM_GETITEMCOUNT, 0, 0), 7);
    EXPECT_EQ(SendMessageA(H(dialog.tabs.Window()), TCM_GETCURSEL, 0, 0), 6);
    EXPECT_EQ(WhileOpen::TextOf(H(dialog.spin.Window())), "-5");
    dialog.combo.SetSelection(-1);  // the last item, in the window too
    EXPECT_EQ(SendMessageA(H(dialog.combo.Window()), CB_GETCURSEL, 0, 0), 6);
    // The user ticks the box; the swatch changes while open.
    SendMessageA(H(dialog.check.Window()), BM_CLICK, 0, 0);
    dialog.swatch.SetColor(SColor(0, 0, 255));
    dialog.End(7);
  });
  ASSERT_EQ(dialog.Run(150, 130), 7);
  // Each of these reads comes from the values pulled back when the dialog closed.
  EXPECT_TRUE(dialog.check.IsChecked());
  EXPECT_EQ(dialog.combo.GetSelection(), 6);
  EXPECT_EQ(dialog.combo.GetItems().Count(), 7);
  EXPECT_EQ(dialog.tabs.GetSelection(), 6);
  EXPECT_EQ(dialog.spin.GetPosition(), -5);
  EXPECT_EQ(dialog.spin.Lower(), -1000);
  EXPECT_EQ(dialog.spin.Upper(), 1000);
  EXPECT_EQ(dialog.edit.GetText().Length(), 255);
  EXPECT_EQ(dialog.swatch.GetColor(), SColor(0, 0, 255));
  // The edit is the fourth control, so its top is 4 + 3 × 24 = 76 and its bottom 96.
  EXPECT_EQ(dialog.edit.Rect(), SRect(4, 76, 150, 96));
}

TEST(Controls, SwatchPaintsItsColour) {
  Sample dialog;
  dialog.swatch.SetColor(SColor(0, 128, 255));
  // Starts at CLR_INVALID, so a callback that never runs fails the check.
  COLORREF seen = CLR_INVALID;
  WhileOpen act([&](HWND window) {
    HWND swatch = H(dialog.swatch.Window());
    RedrawWindow(swatch, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(swatch);
    // (3, 3) lies inside the client area of the 146 × 20 swatch.
    seen = GetPixel(dc, 3, 3);
    ReleaseDC(swatch, dc);
    dialog.End(7);
  });
  dialog.Run(150, 130);
  EXPECT_EQ(seen, RGB(0, 128, 255));
}

// The client size of an empty dialog of width x height dialog units.
SIZE ClientOf(int width, int height) {
  SModalDialog dialog;
  SIZE size = {};
  WhileOpen act([&](HWND window) {
    RECT r;
    GetClientRect(window, &r);
    size = {r.right, r.bottom};
    PostMessageA(window, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(dialog.Run(width, height), 0);  // the close box gives 0
  return size;
}

TEST(ModalDialog, FrameSidesAreClamped) {
  // 32 and 256 are the clamp limits, so sides of 5 and 0 must match the 32 × 32 dialog, and 300
  // and 1000 the 256 × 256 one.
  SIZE small = ClientOf(32, 32), large = ClientOf(256, 256);
  EXPECT_LT(small.cx, large.cx);
  SIZE below = ClientOf(5, 0), above = ClientOf(300, 1000);
  EXPECT_EQ(below.cx, small.cx);
  EXPECT_EQ(below.cy, small.cy);
  EXPECT_EQ(above.cx, large.cx);
  EXPECT_EQ(above.cy, large.cy);
}

TEST(ModalDialog, TitleAndOwnerlessRun) {
  SModalDialog dialog;
  dialog.SetTitle("Sample title");
  std::string caption;
  WhileOpen act([&](HWND window) {
    caption = WhileOpen::TextOf(window);
    dialog.End(3);
  });
  EXPECT_EQ(dialog.Run(100, 40), 3);
  EXPECT_EQ(caption, "Sample title");
}

TEST(Controls, WithoutAWindowTheyHoldTheirValues) {
  SComboBox combo;
  combo.SetWordItems("a b  c");
  combo.SetSelection(-1);
  // -1 of the three words is the last item, 2, and the failed Create at 742 leaves it unchanged.
  EXPECT_EQ(combo.GetSelection(), 2);
  EXPECT_EQ(combo.Create(nullptr, 5), 1);  // no parent: stays a value holder
  EXPECT_EQ(combo.GetSelection(), 2);
}

}  // namespace
}  // namespace slib
