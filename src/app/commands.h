// The calendar's named commands (ids, names, captions in the system's
// language, accelerator keys) and the decisions built from them: the menu
// layouts read into a menu model and the accelerator entries. commands_win32.cpp
// turns the model into HMENU and the entries into an HACCEL.
#pragma once

#include <cstdint>
#include <vector>

#include "slib/string.h"
#include "slib/token.h"

namespace slib {

// Only these identifiers go into menus and accelerator tables.
constexpr int kFirstMenuCommandId = 1024;
constexpr int kLastMenuCommandId = 32766;

struct SCommand {
  int id = 0;
  SString name;     // empty only for the not-found command
  SString caption;  // menu text with mnemonic, a TAB and the key text
  SString menuText; // used before caption when not empty
  bool enabled = true;
  bool checked = false;
  SToken modifier;  // "alt", "ctrl" or "shft"
  int key = 0;      // virtual-key code; 0 for none
};

// The process-wide command list, in creation order.
class SCommandTable {
 public:
  // The calendar's 19 commands with the captions of the system's language.
  static SCommandTable& Program();

  void Add(int id, const SString& name, const SString& caption);
  // The first command with exactly this name, else the not-found command
  // (empty name, id 0).
  const SCommand& Find(SStringUnion name) const;
  // The same for setting a field; null when not found.
  SCommand* FindMutable(SStringUnion name);
  const std::vector<SCommand>& Commands() const { return commands_; }

 private:
  std::vector<SCommand> commands_;
};

const SCommand& FindCommand(SStringUnion name);

// Menu layouts: command names separated by blanks, "|" a separator, "<" and
// ">" around a submenu labelled by the name before it, "*" before the
// default item.
constexpr char kMainMenuLayout[] =
    "*memo copy spancalc<memorize calculate | counter> | today prevmonth nextmonth prevyear nextyear jump | "
    "shownext | option | help about | close";
constexpr char kTrayMenuLayout[] = "*display | help about | close";

struct SMenuItem;
struct SMenuModel {
  std::vector<SMenuItem> items;
  int defaultPosition = -1;  // -1: no default item
};
struct SMenuItem {
  enum class Kind { kCommand, kSeparator, kPopup };
  Kind kind = Kind::kCommand;
  int id = 0;
  SString text;
  bool enabled = true;
  bool checked = false;
  SMenuModel popup;  // the items of a kPopup
};

// Reads a layout against a command table: at most 15 submenus open at once,
// names that match no menu command skipped, submenus left open at the end
// dropped.
SMenuModel ReadMenuLayout(SStringUnion layout, const SCommandTable& commands);

// FVIRTKEY, FSHIFT, FCONTROL and FALT.
enum : uint8_t { kAccelVirtualKey = 0x01, kAccelShift = 0x04, kAccelControl = 0x08, kAccelAlt = 0x10 };
struct SAcceleratorEntry {
  uint8_t flags;
  uint16_t key;
  uint16_t command;
};
// One entry for every named menu command with a key, in list order.
std::vector<SAcceleratorEntry> AcceleratorEntries(const SCommandTable& commands);

// Gives the seven Ctrl keys of the calendar to their commands.
void AssignAcceleratorKeys(SCommandTable& commands);

}  // namespace slib

namespace slib {

// Win32 (commands_win32.cpp): a popup menu (HMENU) built from a layout
// against the program's commands, and the accelerator table (HACCEL) of the
// commands with keys, null when none has one.
void* BuildMenu(SStringUnion layout);
void* BuildAcceleratorTable();

}  // namespace slib
