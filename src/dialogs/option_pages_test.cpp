/*
 * Tests the options layout without windows: control counts per page and their bounds, exact
 * rectangles and texts of sample rows, spin ranges, texts in Japanese and English, the font face
 * fallback, and the about text. Tests that compare language texts run under a ScopedLocale, so
 * SelectLanguageText picks a known part.
 */
#include "dialogs/option_pages.h"

#include <gtest/gtest.h>

#include <map>

#include "dialogs/about_dialog.h"
#include "support/test_support.h"
#include "widgets/control_rules.h"

namespace slib {
namespace {

using ruvane::testing::Encoded;
using ruvane::testing::ScopedLocale;

// Turns an SString into std::string so gtest can compare it and print it on failure.
std::string S(const SString& s) { return std::string(s.View()); }

TEST(OptionPages, EachPageHoldsItsControls) {
  ScopedLocale en(1252, "ENU");
  std::vector<OptionRow> rows = OptionLayout();
  std::map<int, int> perPage;
  // Counts rows per page, labels included. The counts change whenever a row is added to or removed
  // from OptionLayout.
  for (const OptionRow& row : rows) ++perPage[row.page];
  // Settings 3, Design 4 + 8, Format 6, Color 30, Font 2 + 8, Background 8, Script 3.
  EXPECT_EQ(perPage, (std::map<int, int>{{0, 3}, {1, 12}, {2, 6}, {3, 30}, {4, 10}, {5, 8}, {6, 3}}));
  // Every control lies inside the tab control and below its tabs (a
  // drop-down list's rectangle includes the list it drops).
  for (const OptionRow& row : rows) {
    // The tab control is {2, 2, 380, 190}. Every control must stay 20 to 360 across and start at
    // 36 or lower, below the tabs.
    EXPECT_GE(row.rect.left, 20);
    EXPECT_LE(row.rect.right, 360);
    EXPECT_GE(row.rect.top, 36);
    // For a combo, only its visible box (top + 20) must fit, because its rectangle also covers the
    // dropped list.
    EXPECT_LE(row.kind == OptionKind::kCombo ? row.rect.top + 20 : row.rect.bottom, 190) << S(row.text);
  }
}

TEST(OptionPages, RowsSitAtTheirRectangles) {
  ScopedLocale en(1252, "ENU");
  std::vector<OptionRow> rows = OptionLayout();
  struct Case {
    OptionKey key;
    int slot;
    SRect rect;
    const char* text;
  };
  // Sample rows from every page, including both colour columns. The Change texts show the access
  // key taken from each slot's suffix.
  const Case cases[] = {
      {OptionKey::kMonochrome, 0, {20, 70, 240, 90}, "For monochrome environments(&P)"},
      {OptionKey::kFirstDay, 0, {150, 100, 300, 180}, ""},
      {OptionKey::kCellHeight, 0, {270, 40, 320, 60}, ""},
      {OptionKey::kFooterDesign, 0, {150, 145, 300, 225}, ""},
      {OptionKey::kEraTable, 0, {120, 100, 360, 120}, ""},
      {OptionKey::kColor, 4, {75, 156, 99, 180}, ""},
      {OptionKey::kColorButton, 5, {285, 36, 360, 60}, "Change(&H)..."},
      {OptionKey::kColorButton, 9, {285, 156, 360, 180}, "Change(&B)..."},
      {OptionKey::kMicroFont, 0, {170, 148, 300, 168}, ""},
      {OptionKey::kChangeBackground, 0, {200, 86, 300, 110}, "Change(&W)..."},
      {OptionKey::kMarginY, 0, {260, 150, 300, 170}, ""},
      {OptionKey::kBackupMemo, 0, {20, 100, 240, 126}, "Backup memo(&M)..."},
  };
  for (const Case& c : cases) {
    int i = FindOptionRow(rows, c.key, c.slot);
    ASSERT_GE(i, 0) << static_cast<int>(c.key);
    const OptionRow& row = rows[static_cast<size_t>(i)];
    EXPECT_EQ(row.rect, c.rect) << static_cast<int>(c.key) << " " << c.slot;
    EXPECT_EQ(S(row.text), c.text);
  }
  // A colour button's swatch is the row before it.
  int button = FindOptionRow(rows, OptionKey::kColorButton, 7);
  // PickColor reads the swatch at row - 1, so this adjacency is required.
  EXPECT_EQ(rows[static_cast<size_t>(button - 1)].key, OptionKey::kColor);
  EXPECT_EQ(rows[static_cast<size_t>(button - 1)].slot, 7);
  // The label before the list of a design.
  int list = FindOptionRow(rows, OptionKey::kDateDesign);
  EXPECT_EQ(S(rows[static_cast<size_t>(list - 1)].text), "Date design(&D)");
  // There are only slots 0 to 9, so slot 10 has no row.
  EXPECT_EQ(FindOptionRow(rows, OptionKey::kColor, 10), -1);
}

// Needs no locale, because spin ranges do not depend on the language.
TEST(OptionPages, SpinRanges) {
  std::vector<OptionRow> rows = OptionLayout();
  for (const OptionRow& row : rows) {
    if (row.kind != OptionKind::kSpin) continue;
    bool font = row.key == OptionKey::kLargeFont || row.key == OptionKey::kMediumFont ||
                row.key == OptionKey::kSmallFont || row.key == OptionKey::kMicroFont;
    EXPECT_EQ(row.lower, font ? 4 : 0);
    EXPECT_EQ(row.upper, font ? 256 : 1000);
  }
}

TEST(OptionPages, TextsOfTheLanguage) {
  {
    // Encoded gives the expected texts as code page 932 bytes, matching what SelectLanguageText
    // returns under this locale.
    ScopedLocale ja(932, "");
    SArray<SString> names = OptionPageNames();
    ASSERT_EQ(names.Count(), 7);
    EXPECT_EQ(S(names[0]), Encoded("基本設定", 932));
    EXPECT_EQ(S(names[6]), Encoded("スクリプト", 932));
    // In Japanese, the date list has three words and the footer list six.
    EXPECT_EQ(SplitWordList(OptionListWords(OptionKey::kDateDesign)).Count(), 3);
    EXPECT_EQ(SplitWordList(OptionListWords(OptionKey::kFooterDesign)).Count(), 6);
    std::vector<OptionRow> rows = OptionLayout();
    EXPECT_EQ(S(rows[0].text), Encoded("祝日を強調表示する(&P)", 932));
  }
  ScopedLocale en(1252, "ENU");
  EXPECT_EQ(S(OptionPageNames()[5]), "Background Image");
  // Two date designs in English: a stored 2 shows as item 0.
  SArray<SString> dates = SplitWordList(OptionListWords(OptionKey::kDateDesign));
  EXPECT_EQ(dates.Count(), 2);
  // ReduceIndex(2, 2) is 0, so a stored date design of 2 shows as the first English item.
  EXPECT_EQ(ReduceIndex(2, dates.Count()), 0);
  SArray<SString> days = SplitWordList(OptionListWords(OptionKey::kFirstDay));
  ASSERT_EQ(days.Count(), 7);
  // 9 modulo 7 is 2; counting from sunday as 0, item 2 is tuesday.
  EXPECT_EQ(S(days[ReduceIndex(9, days.Count())]), "tuesday");
  EXPECT_EQ(SplitWordList(OptionListWords(OptionKey::kHeaderDesign)).Count(), 3);
  EXPECT_EQ(SplitWordList(OptionListWords(OptionKey::kWeekdayIndexDesign)).Count(), 2);
}

TEST(OptionPages, FaceFallsBackToTheDefaultFaceThenTheFirst) {
  SArray<SString> faces;
  for (const char* face : {"Arial", "MS UI Gothic", "Tahoma"}) faces.Append(face);
  // The cases cover the face found, the default face found, neither found, and an empty list.
  EXPECT_EQ(ChooseFaceIndex(faces, "Tahoma", "MS UI Gothic"), 2);
  EXPECT_EQ(ChooseFaceIndex(faces, "Not Installed", "MS UI Gothic"), 1);
  EXPECT_EQ(ChooseFaceIndex(faces, "Not Installed", "Missing Too"), 0);
  EXPECT_EQ(ChooseFaceIndex(SArray<SString>(), "Arial", "Arial"), 0);
}

TEST(SmallDialogs, AboutText) {
  // The first line is the name and the second is "ver." with the version. The shorter check
  // confirms this layout still holds when the version is empty.
  EXPECT_EQ(S(AboutText("Ruvane Calendar", "1.2.3.4")),
            "Ruvane Calendar\nver.1.2.3.4\nCopyright (C) 2026 Orvath\nhttps://orvath.example/ruvane/");
  EXPECT_EQ(S(AboutText("T", "")).substr(0, 7), "T\nver.\n");
}

}  // namespace
}  // namespace slib
