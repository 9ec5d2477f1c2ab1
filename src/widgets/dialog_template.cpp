/*
 * Lays out the bytes of a control-less DLGTEMPLATE: Put16 and Put32 write little-endian words, and
 * BuildDialogTemplate writes the style, zero extended style, item count and position, the clamped
 * size, no menu, the default class and the UTF-16 title with its terminator.
 */
#include "widgets/dialog_template.h"

#include <algorithm>

#include "slib/language.h"

namespace slib {
namespace {

// Low byte first, as the platform reads the template.
void Put16(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

int ClampDialogUnits(int units) { return std::clamp(units, 32, 256); }

std::vector<uint8_t> BuildDialogTemplate(const SString& title, int width, int height, uint32_t style) {
  SString wide = ToUtf16(title);
  // A non-empty title that converts to nothing marks a failed conversion, and yields an empty
  // template.
  if (wide.IsEmpty() && !title.IsEmpty()) return {};
  std::vector<uint8_t> out;
  Put32(out, style);
  Put32(out, 0);  // extended style
  Put16(out, 0);  // no items
  Put16(out, 0);  // x
  Put16(out, 0);  // y
  Put16(out, static_cast<unsigned>(ClampDialogUnits(width)));
  Put16(out, static_cast<unsigned>(ClampDialogUnits(height)));
  Put16(out, 0);  // no menu
  Put16(out, 0);  // the default dialog class
  out.insert(out.end(), wide.begin(), wide.end());
  Put16(out, 0);  // end of the title
  return out;
}

}  // namespace slib
