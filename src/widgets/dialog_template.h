// The in-memory template of a modal dialog without controls: the header of a
// DLGTEMPLATE, no menu, the default dialog class and the title in UTF-16. The
// controls of such a dialog are child windows made when it initialises.
#pragma once

#include <cstdint>
#include <vector>

#include "slib/string.h"

namespace slib {

// WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME.
constexpr uint32_t kModalDialogStyle = 0x90C80880;

// Dialog units of a frame side, kept within 32..256.
int ClampDialogUnits(int units);

// The template bytes (little-endian, as the platform reads them) for a dialog
// of width x height dialog units (each clamped) titled with the ANSI title.
// Empty when the title cannot be converted.
std::vector<uint8_t> BuildDialogTemplate(const SString& title, int width, int height,
                                         uint32_t style = kModalDialogStyle);

}  // namespace slib
