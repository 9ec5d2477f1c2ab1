// The parts of the platform seam that both builds share.
#include "slib/platform_common.h"

namespace slib::platform {

// A function-local static exists from the first call whatever the order of static initialisation,
// and every caller shares this one value.
LocaleOverride& CurrentOverride() {
  static LocaleOverride value;
  return value;
}

void OverrideLocale(int codePage, std::string_view language) {
  CurrentOverride().codePage = codePage;
  // With code page 0 the language is cleared too, so removing the override leaves no language
  // behind.
  CurrentOverride().language = codePage ? std::string(language) : std::string();
}

namespace {
MessageBoxHook g_hook = nullptr;
}

void SetMessageBoxHook(MessageBoxHook hook) { g_hook = hook; }

int MessageBox(void* owner, const char* text, const char* caption, unsigned style) {
  // A set hook takes every box; the system box is then never shown.
  if (g_hook) return g_hook(owner, text, caption, style);
  return SystemMessageBox(owner, text, caption, style);
}

// Code page 932 has two lead-byte ranges, the other three one; any other code page has no lead
// bytes here.
bool IsTableLeadByte(int codePage, unsigned char b) {
  switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
  }
}

int DefaultButton(unsigned style) {
  static const int kButtons[6][3] = {
      {kIdOk, kIdOk, kIdOk},        {kIdOk, kIdCancel, kIdCancel}, {kIdAbort, kIdRetry, kIdIgnore},
      {kIdYes, kIdNo, kIdCancel},   {kIdYes, kIdNo, kIdNo},        {kIdRetry, kIdCancel, kIdCancel}};
  // The low four bits choose the box type's row; types above 5 fall back to a plain OK box.
  unsigned type = style & 0xF;
  if (type > 5) type = 0;
  // Bits 8–11 choose the default button, and above the third the first is used; kMbYesNo |
  // kMbDefButton2 = 0x104 gives row 4, index 1, kIdNo.
  unsigned index = (style >> 8) & 0xF;
  return kButtons[type][index > 2 ? 0 : index];
}

}  // namespace slib::platform
