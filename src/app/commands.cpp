/*
 * Builds the process-wide command table from a fixed list of definitions, and picks each caption's
 * language when the table is first built. It also turns text layouts into nested menu models, and
 * commands with keys into accelerator entries. While ReadMenuLayout reads a layout, it keeps
 * pointers into the table it is given, so that table must not change during the read. Program()
 * gives no command a key, so AcceleratorEntries yields nothing for it until AssignAcceleratorKeys
 * has run on the table.
 */
#include "app/commands.h"

#include "slib/ascii.h"
#include "slib/language.h"

namespace slib {
namespace {

// title and keyName go through SelectLanguageText, but suffix is appended as UTF-8 unchanged, so
// the mnemonic and the key prefix are alike in every language.
struct CommandDefinition {
  int id;
  const char* name;
  const char* title;    // multilingual
  const char* suffix;   // the same in every language
  const char* keyName;  // multilingual key text after the suffix, or null
};

constexpr CommandDefinition kDefinitions[] = {
    {1025, "close", "Exit\tja:終了", "(&X)\tAlt+F4", nullptr},
    {1026, "prevmonth", "Previous Month\tja:前の月", "(&P)\tCtrl+", "Left\tja:←"},
    {1027, "nextmonth", "Next Month\tja:次の月", "(&Q)\tCtrl+", "Right\tja:→"},
    {1028, "prevyear", "Previous Year\tja:前の年", "(&Y)\tCtrl+", "Down\tja:↓"},
    {1029, "nextyear", "Next Year\tja:次の年", "(&Z)\tCtrl+", "Up\tja:↑"},
    {1030, "jump", "Jump\tja:ジャンプ", "(&J)...\tCtrl+J", nullptr},
    {1031, "copy", "Copy\tja:コピー", "(&C)\tCtrl+C", nullptr},
    {1032, "memo", "Memo\tja:メモ", "(&M)...\tCtrl+M", nullptr},
    {1033, "today", "Show Today\tja:今月", "(&T)\tSpace", nullptr},
    {1034, "shownext", "Show Neighbor Month\tja:前後月の表示", "(&N)\tCtrl+K", nullptr},
    {1035, "option", "Options\tja:設定", "(&O)...", nullptr},
    {1036, "display", "Display Ruvane Calendar\tja:るばねカレンダーの表示", "(&D)", nullptr},
    {1037, "about", "About\tja:バージョン情報", "(&A)...", nullptr},
    {1038, "help", "Help\tja:ヘルプ", "(&H)\tF1", nullptr},
    {1039, "tasktray", "Task tray\tja:常駐", "(&J)", nullptr},
    {1040, "counter", "Count Down\tja:カウントダウン", "(&N)...", nullptr},
    {1041, "spancalc", "Span Calculation\tja:期間計算", "(&K)", nullptr},
    {1042, "memorize", "Memorize\tja:期間の初日を記憶", "(&M)", nullptr},
    {1043, "calculate", "Calculate\tja:期間計算", "(&C)...", nullptr},
};

bool IsMenuId(int id) { return id >= kFirstMenuCommandId && id <= kLastMenuCommandId; }
bool IsNameByte(char c) { return IsAsciiLetter(c) || c == '_'; }

// One open menu of the layout and the last command met on it.
struct OpenMenu {
  SMenuModel menu;
  const SCommand* last = nullptr;
};

}  // namespace

// The table is built once, on the first call, in the language active at that moment; a later
// locale change does not rebuild it. In English, prevmonth gives "Previous Month" + "(&P)\tCtrl+"
// + "Left" = "Previous Month(&P)\tCtrl+Left".
SCommandTable& SCommandTable::Program() {
  static SCommandTable table = [] {
    SCommandTable t;
    for (const CommandDefinition& d : kDefinitions) {
      SString caption = SelectLanguageText(d.title);
      caption += FromUtf8(d.suffix);
      if (d.keyName) caption += SelectLanguageText(d.keyName);
      t.Add(d.id, d.name, caption);
    }
    return t;
  }();
  return table;
}

void SCommandTable::Add(int id, const SString& name, const SString& caption) {
  SCommand command;
  command.id = id;
  command.name = name;
  command.caption = caption;
  commands_.push_back(command);
}

// The comparison is exact and case-sensitive, so "Close" finds nothing; every miss returns the
// same static empty command.
const SCommand& SCommandTable::Find(SStringUnion name) const {
  static const SCommand kNotFound;
  for (const SCommand& c : commands_) {
    if (c.name.View() == name.View()) return c;
  }
  return kNotFound;
}

SCommand* SCommandTable::FindMutable(SStringUnion name) {
  for (SCommand& c : commands_) {
    if (c.name.View() == name.View()) return &c;
  }
  return nullptr;
}

const SCommand& FindCommand(SStringUnion name) { return SCommandTable::Program().Find(name); }

SMenuModel ReadMenuLayout(SStringUnion layout, const SCommandTable& commands) {
  constexpr int kMaxLevels = 16;
  // The stack starts with the root menu. With kMaxLevels at 16, at most 15 submenus can be open
  // above the root, and any further '<' is ignored.
  std::vector<OpenMenu> stack(1);
  const char* p = layout.begin();
  const char* const end = layout.end();
  // A non-printable byte other than TAB ends the layout, just as the end of the text does.
  auto printable = [&](const char* q) {
    return q < end && (IsPrintableAscii(*q) || *q == '\t');
  };
  while (printable(p)) {
    while (p < end && IsSpaceOrTab(*p)) ++p;
    if (!printable(p)) break;
    bool isDefault = false;
    if (*p == '*') {
      isDefault = true;
      ++p;
      if (!printable(p)) break;
    }
    OpenMenu& current = stack.back();
    if (*p == '|') {
      SMenuItem separator;
      separator.kind = SMenuItem::Kind::kSeparator;
      current.menu.items.push_back(separator);
      ++p;
    } else if (*p == '<') {
      if (stack.size() < kMaxLevels) stack.emplace_back();
      ++p;
    } else if (*p == '>') {
      if (stack.size() > 1) {
        SMenuItem popup;
        popup.kind = SMenuItem::Kind::kPopup;
        // The popup takes its label from the last command met on the parent menu; if none was met,
        // its text stays empty.
        popup.popup = std::move(stack.back().menu);
        stack.pop_back();
        if (stack.back().last) popup.text = stack.back().last->caption;
        stack.back().menu.items.push_back(std::move(popup));
      }
      ++p;
    } else if (IsNameByte(*p)) {
      const char* first = p;
      while (p < end && IsNameByte(*p)) ++p;
      const SStringUnion name(first, p);
      const char* ahead = p;
      while (ahead < end && IsSpaceOrTab(*ahead)) ++ahead;
      // A name followed, past blanks, by '<' only labels the coming submenu and adds no item of
      // its own.
      const bool labelsSubmenu = ahead < end && *ahead == '<';
      const SCommand& command = commands.Find(name);
      // A name that matches nothing, or whose id lies outside the menu range, is skipped entirely,
      // so it cannot label a following '<'.
      if (!command.name.IsEmpty() && IsMenuId(command.id)) {
        if (!labelsSubmenu) {
          SMenuItem item;
          item.id = command.id;
          item.text = !command.menuText.IsEmpty() ? command.menuText
                      : !command.caption.IsEmpty() ? command.caption
                                                   : command.name;
          item.enabled = command.enabled;
          item.checked = command.checked;
          current.menu.items.push_back(item);
        }
        // The default mark is only consulted here, so a '*' before '|', '<' or '>' marks nothing.
        if (isDefault && !current.menu.items.empty())
          current.menu.defaultPosition = static_cast<int>(current.menu.items.size()) - 1;
        current.last = &command;
      }
    } else {
      // Any other printable byte, such as a digit, is skipped on its own, so "help2about" reads as
      // help and about.
      ++p;
    }
  }
  // Only the root is returned, so submenus still open at the end are dropped along with their
  // items.
  return std::move(stack.front().menu);
}

std::vector<SAcceleratorEntry> AcceleratorEntries(const SCommandTable& commands) {
  std::vector<SAcceleratorEntry> entries;
  for (const SCommand& c : commands.Commands()) {
    // Key 0 means no accelerator, and an unknown modifier leaves only the virtual-key flag. For
    // example, about with Alt and 'A' gives flags 0x01 | 0x10 = 0x11.
    if (c.key == 0 || c.name.IsEmpty() || !IsMenuId(c.id)) continue;
    uint8_t flags = kAccelVirtualKey;
    if (c.modifier == SToken("alt")) {
      flags |= kAccelAlt;
    } else if (c.modifier == SToken("ctrl")) {
      flags |= kAccelControl;
    } else if (c.modifier == SToken("shft")) {
      flags |= kAccelShift;
    }
    entries.push_back({flags, static_cast<uint16_t>(c.key), static_cast<uint16_t>(c.id)});
  }
  return entries;
}

void AssignAcceleratorKeys(SCommandTable& commands) {
  constexpr struct {
    const char* name;
    int key;
  } kKeys[] = {{"prevmonth", 0x25}, {"nextmonth", 0x27}, {"prevyear", 0x28}, {"nextyear", 0x26},
               {"copy", 'C'},       {"jump", 'J'},       {"shownext", 'K'}};
  for (const auto& k : kKeys) {
    if (SCommand* c = commands.FindMutable(k.name)) {
      c->modifier = SToken("ctrl");
      c->key = k.key;
    }
  }
}

}  // namespace slib
