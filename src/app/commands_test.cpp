/*
 * Checks the layout reader against a small hand-made table, including its nesting limit. It also
 * checks the program's table and captions under English and Japanese locales, and the accelerator
 * entries built from keys. Each expected menu is compared as one line of text made by Describe.
 */
#include "app/commands.h"

#include <gtest/gtest.h>

#include "slib/language.h"
#include "support/test_support.h"

namespace slib {
namespace {

using ruvane::testing::ScopedLocale;
using Kind = SMenuItem::Kind;

// A table of a few commands for the layout reader.
SCommandTable SmallTable() {
  // Holds an underscore name, and a command with id 100 below the menu range, so that both rules
  // of the reader get tested.
  SCommandTable t;
  t.Add(1025, "close", "Exit");
  t.Add(1036, "display", "Display");
  t.Add(1037, "about", "About");
  t.Add(1038, "help", "Help");
  t.Add(1041, "span_calc", "Span");
  t.Add(1042, "memorize", "Memorize");
  t.Add(100, "low", "Low");
  return t;
}

// Renders a menu as "*" before the default item, "|" for a separator, text=id for a command and
// text<...> for a submenu, recursing into popups.
std::string Describe(const SMenuModel& menu) {
  std::string s;
  for (size_t i = 0; i < menu.items.size(); ++i) {
    const SMenuItem& item = menu.items[i];
    if (!s.empty()) s += ' ';
    if (static_cast<int>(i) == menu.defaultPosition) s += '*';
    switch (item.kind) {
      case Kind::kSeparator: s += '|'; break;
      case Kind::kCommand: s += std::string(item.text.View()) + "=" + std::to_string(item.id); break;
      case Kind::kPopup: s += std::string(item.text.View()) + "<" + Describe(item.popup) + ">"; break;
    }
  }
  return s;
}

TEST(CommandsTest, ReadsLayouts) {
  const SCommandTable table = SmallTable();
  const struct {
    const char* layout;
    const char* menu;
  } cases[] = {
      {"*display | help about | close", "*Display=1036 | Help=1038 About=1037 | Exit=1025"},
      {"about span_calc<memorize | help> close", "About=1037 Span<Memorize=1042 | Help=1038> Exit=1025"},
      // A default mark before '|' makes nothing default.
      {"*| about", "| About=1037"},
      // A digit ends a name and is skipped; unknown names and low ids are left out.
      {"help2about nothing low", "Help=1038 About=1037"},
      // '>' without an open submenu is ignored; an unclosed submenu is dropped.
      {"> about | <help", "About=1037 |"},
      // A submenu without a label before it has an empty text; a name before
      // '<' only labels it.
      {"<help>", "<Help=1038>"},
      {"about <help>", "About<Help=1038>"},
      // A control byte ends the layout.
      {"about\x01help", "About=1037"},
      {"about\thelp", "About=1037 Help=1038"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(ReadMenuLayout(c.layout, table)), c.menu) << c.layout;
}

// Twenty '<' open only fifteen submenus, and the rest are ignored; the extra '>' find only the
// root open and do nothing. Depth is counted by following the last item for as long as it is a
// popup.
TEST(CommandsTest, OpensAtMostFifteenSubmenus) {
  const SCommandTable table = SmallTable();
  std::string layout = "about";
  for (int i = 0; i < 20; ++i) layout += "<";
  layout += "help";
  for (int i = 0; i < 20; ++i) layout += ">";
  SMenuModel menu = ReadMenuLayout(layout.c_str(), table);
  int depth = 0;
  const SMenuModel* level = &menu;
  while (!level->items.empty() && level->items.back().kind == Kind::kPopup) {
    level = &level->items.back().popup;
    ++depth;
  }
  EXPECT_EQ(depth, 15);
  ASSERT_EQ(level->items.size(), 1u);
  EXPECT_EQ(level->items[0].id, 1038);
}

TEST(CommandsTest, ProgramMenusAndCaptions) {
  // Program() fixes its captions on its first call, so these English expectations hold only if no
  // earlier test in the process built it under another locale.
  ScopedLocale english(1252, "en");
  const SCommandTable& commands = SCommandTable::Program();
  EXPECT_EQ(commands.Commands().size(), 19u);
  EXPECT_EQ(commands.Find("prevmonth").caption.View(), "Previous Month(&P)\tCtrl+Left");
  EXPECT_EQ(commands.Find("close").caption.View(), "Exit(&X)\tAlt+F4");
  EXPECT_EQ(commands.Find("calculate").id, 1043);
  EXPECT_EQ(commands.Find("Close").id, 0);
  EXPECT_EQ(Describe(ReadMenuLayout(kTrayMenuLayout, commands)),
            "*Display Ruvane Calendar(&D)=1036 | Help(&H)\tF1=1038 About(&A)...=1037 | Exit(&X)\tAlt+F4=1025");
  const SMenuModel main = ReadMenuLayout(kMainMenuLayout, commands);
  // There are nineteen items: the spancalc label adds none of its own, its submenu counts once,
  // and the five separators count too.
  EXPECT_EQ(main.items.size(), 19u);
  EXPECT_EQ(main.defaultPosition, 0);
  EXPECT_EQ(main.items[2].text.View(), "Span Calculation(&K)");
  // The submenu holds memorize, calculate, a separator and counter.
  EXPECT_EQ(main.items[2].popup.items.size(), 4u);
}

TEST(CommandsTest, JapaneseCaptionsCarryTheArrowKeys) {
  ScopedLocale japanese(932, "ja");
  // Builds the caption by hand with Program's recipe, to check that the Japanese arrow lands after
  // "Ctrl+".
  SCommandTable table;
  table.Add(1, "x", SelectLanguageText("Previous Month\tja:前の月") + "(&P)\tCtrl+" + SelectLanguageText("Left\tja:←"));
  EXPECT_EQ(ToUtf8(table.Find("x").caption), "前の月(&P)\tCtrl+←");
}

TEST(CommandsTest, AcceleratorEntries) {
  SCommandTable table = SmallTable();
  // No command in the small table has a key yet.
  EXPECT_TRUE(AcceleratorEntries(table).empty());
  table.FindMutable("about")->key = 'A';
  table.FindMutable("about")->modifier = SToken("alt");
  // low's id 100 lies outside the menu range, so its key yields no entry.
  table.FindMutable("low")->key = 'L';
  table.FindMutable("help")->key = 0x70;
  table.FindMutable("help")->modifier = SToken("shft");
  const std::vector<SAcceleratorEntry> entries = AcceleratorEntries(table);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].flags, kAccelVirtualKey | kAccelAlt);
  EXPECT_EQ(entries[0].command, 1037);
  EXPECT_EQ(entries[1].flags, kAccelVirtualKey | kAccelShift);
  EXPECT_EQ(entries[1].key, 0x70);

  // Works on a copy, so the Ctrl keys leave the shared program table unchanged; the entries come
  // in table order, with prevmonth first.
  SCommandTable program = SCommandTable::Program();
  AssignAcceleratorKeys(program);
  const std::vector<SAcceleratorEntry> keys = AcceleratorEntries(program);
  ASSERT_EQ(keys.size(), 7u);
  for (const SAcceleratorEntry& e : keys) EXPECT_EQ(e.flags, kAccelVirtualKey | kAccelControl);
  EXPECT_EQ(keys[0].key, 0x25);  // prevmonth: VK_LEFT
  EXPECT_EQ(keys[0].command, 1026);
}

}  // namespace
}  // namespace slib
