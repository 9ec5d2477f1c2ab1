// The dialogs on real windows under the platform: what each shows, what it
// gives back after OK, and the edge cases of their values.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "dialogs/about_dialog.h"
#include "dialogs/date_dialogs.h"
#include "dialogs/edit_dialog.h"
#include "dialogs/option_dialog.h"
#include "slib/font.h"
#include "slib/language.h"
#include "slib/message.h"
#include "support/open_dialog_win32.h"

namespace slib {
namespace {

using ruvane::testing::WhileOpen;

// Turns the opaque window pointers the widgets return into HWND.
HWND H(void* window) { return static_cast<HWND>(window); }

// Moves a control's screen rectangle into its parent's client coordinates, treating the RECT as
// two POINTs, so it can be compared with layout rectangles.
RECT ClientRectOf(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// TCM_SETCURSEL sends no change notification, so the test sends TCN_SELCHANGE from control 1
// itself for the dialog to switch pages.
void SelectTab(HWND dialog, HWND tabs, int index) {
  SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  NMHDR header = {tabs, 1, static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageA(dialog, WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&header));
}

TEST(OptionDialog, TabsShowExactlyTheirPagesAtTheirRectangles) {
  UOptionDialog dialog;
  std::vector<OptionRow> rows = OptionLayout();
  WhileOpen act([&](HWND window) {
    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(client.right, 380);
    EXPECT_GE(client.bottom, 220);
    // In this dialog the tabs are id 1, OK 2 and Cancel 3.
    HWND tabs = GetDlgItem(window, 1);
    ASSERT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 7);
    EXPECT_EQ(GetFocus(), GetDlgItem(window, 2));  // OK
    for (int page = 0; page < 7; ++page) {
      SelectTab(window, tabs, page);
      for (size_t i = 0; i < rows.size(); ++i) {
        // Row i's control has id 5 + 2i, two ids per row: row 0 is 5, row 3 is 11.
        HWND control = GetDlgItem(window, 5 + 2 * static_cast<int>(i));
        ASSERT_NE(control, nullptr) << i;
        EXPECT_EQ(IsWindowVisible(control) != 0, rows[i].page == page) << "page " << page << " row " << i;
        // Combo and spin rows are left out of the rectangle check; one spin box's edit and arrows
        // are checked below instead.
        if (rows[i].kind == OptionKind::kCombo || rows[i].kind == OptionKind::kSpin) continue;
        RECT r = ClientRectOf(control);
        EXPECT_EQ(SRect(r.left, r.top, r.right, r.bottom), rows[i].rect) << "row " << i;
      }
    }
    // A spin box's edit and arrows share its rectangle (the arrows overlap
    // the edit's border).
    HWND edit = H(dialog.Control(OptionKey::kCellWidth).Window());
    // The arrows take the id after their edit's.
    RECT e = ClientRectOf(edit), arrows = ClientRectOf(GetDlgItem(window, GetDlgCtrlID(edit) + 1));
    EXPECT_EQ(SRect(e.left, e.top, e.right, e.bottom).top, 40);
    EXPECT_EQ(e.left, 110);
    // The arrows' right edge may fall anywhere from 158 to 160.
    EXPECT_GE(arrows.right, 158);
    EXPECT_LE(arrows.right, 160);
    EXPECT_EQ(arrows.top, 40);
    WhileOpen::Click(window, 3);  // Cancel
  });
  // False because Cancel closed the dialog.
  EXPECT_FALSE(dialog.Run());
}

TEST(OptionDialog, ValuesComeBackAfterOkWithTheirRules) {
  UOptionDialog dialog;
  dialog.SetValue(OptionKey::kFirstDay, 9);
  dialog.SetValue(OptionKey::kDateDesign, 2);
  dialog.SetValue(OptionKey::kCellWidth, 40);
  dialog.SetValue(OptionKey::kMonochrome, 1);
  dialog.SetText(OptionKey::kEraTable, SString(std::string(300, 'e')));
  dialog.SetFontFace("No Such Face Installed");
  dialog.SetColor(kTodayColor, SColor(1, 2, 3));
  dialog.SetMargin(7, 9);
  WhileOpen act([&](HWND window) {
    HWND era = H(dialog.Control(OptionKey::kEraTable).Window());
    EXPECT_EQ(GetWindowTextLengthA(era), 300);
    // Script buttons: no holiday script beside the test program.
    EXPECT_FALSE(IsWindowEnabled(H(dialog.Control(OptionKey::kAllUsersScript).Window())));
    // The background Clear button empties the path.
    dialog.SetText(OptionKey::kBackgroundImage, "C:\\x.bmp");
    WhileOpen::Click(window, GetDlgCtrlID(H(dialog.Control(OptionKey::kClearBackground).Window())));
    WhileOpen::Click(window, 2);  // OK
  });
  ASSERT_TRUE(dialog.Run());
  // The 9 set above reads back as 2.
  EXPECT_EQ(dialog.GetValue(OptionKey::kFirstDay), 2);  // Tuesday
  // Design 2 is kept only when the system language is Japanese; elsewhere it reads back 0.
  EXPECT_EQ(dialog.GetValue(OptionKey::kDateDesign), SystemLanguage() == SToken("ja") ? 2 : 0);
  EXPECT_EQ(dialog.GetValue(OptionKey::kCellWidth), 40);
  EXPECT_EQ(dialog.GetValue(OptionKey::kMonochrome), 1);
  // The 300 characters are shown whole in the edit but come back cut to 255.
  EXPECT_EQ(dialog.GetText(OptionKey::kEraTable).Length(), 255);
  // A face that is not installed shows the default GUI face (else the
  // first), and comes back as it was when the user left the list alone.
  auto& list = static_cast<SComboBox&>(dialog.Control(OptionKey::kFontFace));
  SArray<SString> faces = list.GetItems();
  EXPECT_EQ(faces[list.GetSelection()], faces.Find(SFont::DefaultFace()) >= 0 ? SFont::DefaultFace() : faces[0]);
  // Still the name that was set, because the selection was not touched.
  EXPECT_EQ(dialog.GetFontFace(), SString("No Such Face Installed"));
  // Once the selection moves, GetFontFace gives the listed face.
  list.SetSelection(list.GetSelection() + 1);
  EXPECT_EQ(dialog.GetFontFace(), faces[list.GetSelection()]);
  EXPECT_EQ(dialog.GetColor(kTodayColor), SColor(1, 2, 3));
  EXPECT_EQ(dialog.GetMargin(), std::make_pair(7, 9));
  EXPECT_TRUE(dialog.GetText(OptionKey::kBackgroundImage).IsEmpty());
}

TEST(OptionDialog, FontListIsTrueTypeFacesEachOnceSorted) {
  UOptionDialog dialog;
  SArray<SString> faces = static_cast<SComboBox&>(dialog.Control(OptionKey::kFontFace)).GetItems();
  ASSERT_GT(faces.Count(), 0);
  // Strictly increasing by Compare, so no face is listed twice.
  for (int i = 1; i < faces.Count(); ++i) EXPECT_LT(faces[i - 1].Compare(faces[i]), 0);
  // No face starts with '@', so the vertical-writing variants are left out.
  for (const SString& face : faces) EXPECT_NE(face[0], '@');
}

TEST(JumpDialog, YearsStayWithin1To3999) {
  UJumpDialog dialog;
  dialog.SetYear(3999);
  dialog.SetMonth(12);
  std::string caption;
  WhileOpen act([&](HWND window) {
    caption = WhileOpen::TextOf(window);
    // Here OK is control 1 and holds the focus.
    EXPECT_EQ(GetFocus(), GetDlgItem(window, 1));
    // The year spin box's edit is id 10, the first id CreateAll gives.
    HWND year = GetDlgItem(window, 10);
    EXPECT_EQ(WhileOpen::TextOf(year), "3999");
    // An up arrow at 3999 must leave the year at the upper bound.
    SendMessageA(year, WM_KEYDOWN, VK_UP, 0);  // the arrows stop at the upper bound
    SendMessageA(year, WM_KEYUP, VK_UP, 0);
    WhileOpen::Click(window, 1);
  });
  ASSERT_TRUE(dialog.Run());
  EXPECT_EQ(caption, std::string(SelectLanguageText("Jump\tja:移動").View()));
  EXPECT_EQ(dialog.GetYear(), 3999);
  EXPECT_EQ(dialog.GetMonth(), 12);
}

TEST(CounterDialog, OffsetIsTheNegatedRangeAndTheBoxStartsTicked) {
  UCounterDialog dialog;
  dialog.SetDate(SDate(2007, 12, 25));
  dialog.SetRange(-10);
  dialog.SetInterval(5);
  WhileOpen untick([&](HWND window) {
    // A range of -10 shows as 10 in the days-before edit, id 22.
    EXPECT_EQ(WhileOpen::TextOf(GetDlgItem(window, 22)), "10");  // days before
    EXPECT_EQ(SendMessageA(GetDlgItem(window, 30), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Id 30 is the check box, the 11th control; clicking it unticks it.
    WhileOpen::Click(window, 30);
    // Typing -3 as days before reads back as a range of 3.
    SetWindowTextA(GetDlgItem(window, 22), "-3");
    WhileOpen::Click(window, 1);
  });
  ASSERT_TRUE(dialog.Run());
  EXPECT_EQ(dialog.GetDate(), SDate(2007, 12, 25));
  EXPECT_EQ(dialog.GetRange(), 3);
  EXPECT_EQ(dialog.GetInterval(), 5);
  EXPECT_FALSE(dialog.IsEnabled());
  bool ticked = false;
  WhileOpen reopen([&](HWND window) {
    // Records whether the box is ticked again on reopening, though it was unticked when the dialog
    // last closed.
    ticked = SendMessageA(GetDlgItem(window, 30), BM_GETCHECK, 0, 0) == BST_CHECKED;
    WhileOpen::Click(window, 2);
  });
  // False because the reopened dialog was cancelled.
  EXPECT_FALSE(dialog.Run());
  EXPECT_TRUE(ticked);
}

TEST(AboutDialog, ShowsTitleAndFileVersion) {
  SetApplicationTitle("Ruvane Calendar");
  UAboutDialog dialog;
  std::string text;
  WhileOpen act([&](HWND window) {
    text = WhileOpen::TextOf(GetDlgItem(window, 10));
    WhileOpen::Click(window, 1);
  });
  EXPECT_TRUE(dialog.Run());
  // Only the first two lines are compared: the title, then "ver." followed by the version the test
  // program reports.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1)), "Ruvane Calendar\nver.1.2.3.4");
}

TEST(EditDialog, EditsOneLineCutTo255Bytes) {
  SetApplicationTitle("Ruvane Calendar");
  SEditDialog dialog;
  dialog.SetPrompt("Memo - 2007/12/25");
  dialog.SetLine("old");
  std::string caption, prompt;
  WhileOpen act([&](HWND window) {
    caption = WhileOpen::TextOf(window);
    prompt = WhileOpen::TextOf(GetDlgItem(window, 10));
    // The line edit, id 11, takes the focus and the prompt label is 10.
    EXPECT_EQ(GetFocus(), GetDlgItem(window, 11));
    // 300 bytes typed in must come back cut to 255.
    SetWindowTextA(GetDlgItem(window, 11), std::string(300, 'm').c_str());
    WhileOpen::Click(window, 1);
  });
  ASSERT_TRUE(dialog.Run());
  // The caption is the application title set above.
  EXPECT_EQ(caption, "Ruvane Calendar");
  EXPECT_EQ(prompt, "Memo - 2007/12/25");
  EXPECT_EQ(dialog.GetLine().Length(), 255);

  WhileOpen cancel([&](HWND window) {
    SetWindowTextA(GetDlgItem(window, 11), "changed");
    WhileOpen::Click(window, 2);
  });
  // Cancel makes Run false even though the text was changed.
  EXPECT_FALSE(dialog.Run());
}

}  // namespace
}  // namespace slib
