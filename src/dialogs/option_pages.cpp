/*
 * Describes the options dialog without any windows. OptionLayout lists every page control as one
 * row in creation order. The dialog makes one control per row and finds rows with FindOptionRow by
 * key and colour slot. All texts come from SelectLanguageText, so rows and page names are in the
 * language current when they are built. Order carries meaning: each label comes just before its
 * control, and each colour swatch just before its Change button.
 */
#include "dialogs/option_pages.h"

#include <algorithm>

#include "slib/language.h"

namespace slib {
namespace {

// The suffix holds the access key, and an ellipsis for buttons that open another window. It is the
// same in every language, so the access key does not change when the language does.
SString Caption(const char* literal, const char* suffix) { return SelectLanguageText(literal) + suffix; }

}  // namespace

std::vector<OptionRow> OptionLayout() {
  std::vector<OptionRow> rows;
  // The defaults leave lower, upper and slot at 0 for rows that are not spin boxes or colour rows.
  auto add = [&rows](int page, OptionKind kind, OptionKey key, SString text, SRect rect, int lower = 0,
                     int upper = 0, int slot = 0) {
    OptionRow row;
    row.page = page;
    row.kind = kind;
    row.key = key;
    row.slot = slot;
    row.text = std::move(text);
    row.rect = rect;
    row.lower = lower;
    row.upper = upper;
    rows.push_back(std::move(row));
  };
  using K = OptionKind;
  using V = OptionKey;

  // Settings
  add(0, K::kCheck, V::kMonochrome, Caption("For monochrome environments\tja:祝日を強調表示する", "(&P)"),
      {20, 70, 240, 90});
  add(0, K::kLabel, V::kNone, Caption("First day of week\tja:週の最初の曜日", "(&W)"), {20, 100, 140, 120});
  // A combo's rectangle includes the list it drops: 80 pixels tall here. The layout test counts
  // only top + 20 as the visible box.
  add(0, K::kCombo, V::kFirstDay, SString(), {150, 100, 300, 180});

  // Design
  add(1, K::kLabel, V::kNone, Caption("Width of cell\tja:格子の幅", "(&X)"), {20, 40, 100, 60});
  // Both cell sizes accept 0 to 1000.
  add(1, K::kSpin, V::kCellWidth, SString(), {110, 40, 160, 60}, 0, 1000);
  add(1, K::kLabel, V::kNone, Caption("Height of cell\tja:格子の高さ", "(&Y)"), {180, 40, 260, 60});
  add(1, K::kSpin, V::kCellHeight, SString(), {270, 40, 320, 60}, 0, 1000);
  const struct {
    const char* label;
    const char* suffix;
    V key;
  } designs[] = {{"Header design\tja:ヘッダのデザイン", "(&H)", V::kHeaderDesign},
                 {"Weekday index design\tja:曜日見出しのデザイン", "(&W)", V::kWeekdayIndexDesign},
                 {"Date design\tja:日付のデザイン", "(&D)", V::kDateDesign},
                 {"Footer design\tja:フッタのデザイン", "(&F)", V::kFooterDesign}};
  // The four label and list pairs sit 25 pixels apart, at tops 70, 95, 120 and 145. The footer
  // list is therefore {150, 145, 300, 225}, which the test checks.
  int top = 70;
  for (const auto& design : designs) {
    add(1, K::kLabel, V::kNone, Caption(design.label, design.suffix), {20, top, 140, top + 20});
    add(1, K::kCombo, design.key, SString(), {150, top, 300, top + 80});
    top += 25;
  }

  // Format
  const struct {
    const char* label;
    const char* suffix;
    V key;
  } formats[] = {{"Weekday name format\tja:曜日の書式", "(&W)", V::kWeekdayNames},
                 {"Month name format\tja:月の書式", "(&M)", V::kMonthNames},
                 {"Era format\tja:元号の書式", "(&G)", V::kEraTable}};
  // The three label and edit pairs sit 30 pixels apart, at tops 40, 70 and 100. The era edit is
  // {120, 100, 360, 120}.
  top = 40;
  for (const auto& format : formats) {
    add(2, K::kLabel, V::kNone, Caption(format.label, format.suffix), {20, top, 110, top + 20});
    add(2, K::kEdit, format.key, SString(), {120, top, 360, top + 20});
    top += 30;
  }

  // Color: the left column's five rows, then the right column's.
  const struct {
    const char* label;
    const char* suffix;
  } colors[kOptionColorCount] = {
      {"Normal-day\tja:平日の色", "(&1)..."},        {"Semi-holiday\tja:半休日の色", "(&2)..."},
      {"Holiday\tja:休日の色", "(&3)..."},           {"National-holiday\tja:祝日の色", "(&4)..."},
      {"Custom-holiday\tja:カスタム記念日の色", "(&5)..."}, {"Header\tja:ヘッダの色", "(&H)..."},
      {"Footer\tja:フッタの色", "(&F)..."},           {"Selection\tja:選択セルの色", "(&S)..."},
      {"Today\tja:今日の色", "(&T)..."},             {"Background\tja:背景の色", "(&B)..."}};
  // Each slot adds a label, a swatch and a button, in that order. Slots 0 to 4 use x offset 0 and
  // slots 5 to 9 use 180, with top = 36 + 30 * (slot % 5). Example: slot 9 gives x 180 and top
  // 156, so its button is {285, 156, 360, 180}.
  for (int slot = 0; slot < kOptionColorCount; ++slot) {
    int x = slot < 5 ? 0 : 180;
    top = 36 + 30 * (slot % 5);
    add(3, K::kLabel, V::kNone, SelectLanguageText(colors[slot].label), {20 + x, top, 70 + x, top + 24});
    add(3, K::kSwatch, V::kColor, SString(), {75 + x, top, 99 + x, top + 24}, 0, 0, slot);
    add(3, K::kButton, V::kColorButton, Caption("Change\tja:色の変更", colors[slot].suffix),
        {105 + x, top, 180 + x, top + 24}, 0, 0, slot);
  }

  // Font
  add(4, K::kLabel, V::kNone, Caption("Font face\tja:フォントのフェース", "(&F)"), {20, 40, 140, 60});
  add(4, K::kCombo, V::kFontFace, SString(), {150, 40, 300, 180});
  const struct {
    const char* label;
    const char* suffix;
    V key;
  } sizes[] = {{"Size of large font\tja:大きいフォントのサイズ", "(&L)", V::kLargeFont},
               {"Size of medium font\tja:標準のフォントのサイズ", "(&M)", V::kMediumFont},
               {"Size of small font\tja:小さいフォントのサイズ", "(&S)", V::kSmallFont},
               {"Size of micro font\tja:極小のフォントのサイズ", "(&Z)", V::kMicroFont}};
  // The four size pairs sit at tops 70, 96, 122 and 148, each limited to 4 to 256. The micro size
  // ends at {170, 148, 300, 168}.
  top = 70;
  for (const auto& size : sizes) {
    add(4, K::kLabel, V::kNone, Caption(size.label, size.suffix), {20, top, 160, top + 20});
    add(4, K::kSpin, size.key, SString(), {170, top, 300, top + 20}, 4, 256);
    top += 26;
  }

  // Background Image
  add(5, K::kLabel, V::kNone, SelectLanguageText("Background Image\tja:背景画像"), {20, 40, 300, 60});
  // This edit holds the path that Clear empties and Change replaces.
  add(5, K::kEdit, V::kBackgroundImage, SString(), {20, 60, 300, 80});
  add(5, K::kButton, V::kClearBackground, Caption("Clear\tja:クリア", "(&C)"), {90, 86, 190, 110});
  add(5, K::kButton, V::kChangeBackground, Caption("Change\tja:変更", "(&W)..."), {200, 86, 300, 110});
  add(5, K::kLabel, V::kNone, Caption("Margin-X\tja:横方向余白", "(&X)"), {20, 150, 100, 170});
  // Both margins accept 0 to 1000.
  add(5, K::kSpin, V::kMarginX, SString(), {110, 150, 150, 170}, 0, 1000);
  add(5, K::kLabel, V::kNone, Caption("Margin-Y\tja:縦方向余白", "(&Y)"), {170, 150, 250, 170});
  add(5, K::kSpin, V::kMarginY, SString(), {260, 150, 300, 170}, 0, 1000);

  // Script
  add(6, K::kButton, V::kAllUsersScript,
      Caption("Edit holiday-script for all users\tja:休日設定スクリプト(全体用)の編集", "(&E)..."), {20, 40, 240, 66});
  add(6, K::kButton, V::kUserScript,
      Caption("Edit holiday-script for user\tja:休日設定スクリプト(個人用)の編集", "(&F)..."), {20, 70, 240, 96});
  // The Script page adds three action buttons and no value rows; Command handles each by its key.
  add(6, K::kButton, V::kBackupMemo, Caption("Backup memo\tja:メモのバックアップ", "(&M)..."), {20, 100, 240, 126});
  return rows;
}

// A linear scan that returns the first row matching both key and slot. Rows with kNone share one
// key, so looking up kNone finds only the first label.
int FindOptionRow(const std::vector<OptionRow>& rows, OptionKey key, int slot) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].key == key && rows[i].slot == slot) return static_cast<int>(i);
  return -1;
}

// The names must follow the page numbers 0 to 6 used in OptionLayout, because tab index and row
// page are compared directly.
SArray<SString> OptionPageNames() {
  SArray<SString> names;
  for (const char* literal : {"Settings\tja:基本設定", "Design\tja:デザイン", "Format\tja:書式", "Color\tja:色",
                              "Font\tja:フォント", "Background Image\tja:背景画像", "Script\tja:スクリプト"})
    names.Append(SelectLanguageText(literal));
  return names;
}

// Space-separated words whose positions are the stored indices. The count can differ by language:
// the date designs have two words in English and three in Japanese.
SString OptionListWords(OptionKey key) {
  switch (key) {
    case OptionKey::kFirstDay:
      return SelectLanguageText(
          "sunday monday tuesday wednesday thursday friday saturday\tja:日曜日 月曜日 火曜日 水曜日 木曜日 金曜日 土曜日");
    case OptionKey::kHeaderDesign:
      return SelectLanguageText("Top-1-line Left-2-lines Title-bar\tja:上1行 左2桁 タイトルバー");
    case OptionKey::kWeekdayIndexDesign:
      return SelectLanguageText("Show-weekday-index Hide-weekday-index\tja:曜日あり 曜日なし");
    case OptionKey::kDateDesign:
      return SelectLanguageText("6-lines 5-lines\tja:6行フル表示 5行圧縮表示 2か月表示");
    case OptionKey::kFooterDesign:
      return SelectLanguageText(
          "Bottom-1-line Bottom-2-lines Bottom-3lines Right-3lines Right-4lines None\tja:下1行 下2桁 下3桁 右3桁 右4桁 なし");
    default:
      return SString();
  }
}

// Example: faces {Arial, MS UI Gothic, Tahoma}, an uninstalled face and the default "MS UI Gothic"
// give 1. If neither name is found, the result is 0, even for an empty list.
int ChooseFaceIndex(const SArray<SString>& faces, const SString& face, const SString& defaultFace) {
  int index = faces.Find(face);
  if (index < 0) index = faces.Find(defaultFace);
  return index < 0 ? 0 : index;
}

}  // namespace slib
