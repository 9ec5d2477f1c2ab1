// The menu model and accelerator entries turned into Win32 handles.
#include <windows.h>

#include "app/commands.h"

namespace slib {
namespace {

// Submenus are built first, recursively, and a submenu appended with MF_POPUP is owned by its
// parent and destroyed with it. A disabled command is both greyed and disabled.
HMENU MakeMenu(const SMenuModel& model) {
  HMENU menu = CreatePopupMenu();
  for (const SMenuItem& item : model.items) {
    switch (item.kind) {
      case SMenuItem::Kind::kSeparator:
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case SMenuItem::Kind::kPopup:
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(MakeMenu(item.popup)), item.text.c_str());
        break;
      case SMenuItem::Kind::kCommand:
        AppendMenuA(menu, MF_STRING | (item.enabled ? 0 : MF_GRAYED | MF_DISABLED) | (item.checked ? MF_CHECKED : 0),
                    static_cast<UINT_PTR>(item.id), item.text.c_str());
        break;
    }
  }
  // The default item is given by position, hence TRUE.
  if (model.defaultPosition >= 0) SetMenuDefaultItem(menu, static_cast<UINT>(model.defaultPosition), TRUE);
  return menu;
}

}  // namespace

// The caller owns the returned menu handle.
void* BuildMenu(SStringUnion layout) { return MakeMenu(ReadMenuLayout(layout, SCommandTable::Program())); }

void* BuildAcceleratorTable() {
  const std::vector<SAcceleratorEntry> entries = AcceleratorEntries(SCommandTable::Program());
  // Returns null when no command has a key, which is the case for the program table until
  // AssignAcceleratorKeys has run on it.
  if (entries.empty()) return nullptr;
  std::vector<ACCEL> table;
  for (const SAcceleratorEntry& e : entries) table.push_back({e.flags, e.key, e.command});
  return CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
}

}  // namespace slib
