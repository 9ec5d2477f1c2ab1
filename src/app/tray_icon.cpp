/*
 * Picks the tray tooltip: the title when the tooltip is empty, trimmed at the front and cut to 63
 * bytes.
 */
#include "app/tray_icon.h"

namespace slib {

SString TrayTooltipText(const SString& tooltip, const SString& title) {
  constexpr int kMaxTooltipBytes = 63;
  SString text = tooltip.IsEmpty() ? title : tooltip;
  text.TrimFront();
  if (text.Length() > kMaxTooltipBytes) text.SetLength(kMaxTooltipBytes);
  return text;
}

}  // namespace slib
