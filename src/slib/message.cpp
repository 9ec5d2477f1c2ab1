/*
 * Puts message boxes on the screen through the platform layer, all captioned with one title held
 * in a function-local static that GetApplicationTitle and SetApplicationTitle share. ShowMessage
 * and the internal Show give the box the active top-level window as owner. ShowError picks icon
 * and modality from the error's code. AskUser builds a style from a kind word and ButtonStyle's
 * letters, then maps the button pressed to 1, -1 or 0.
 */
#include "slib/message.h"

#include <cstring>

#include "slib/language.h"
#include "slib/platform.h"

namespace slib {
namespace {

// A function-local static is built on first use, so the title exists whenever any caller first
// reaches it; it stays empty until SetApplicationTitle is called.
SString& Title() {
  static SString title;
  return title;
}

SError Show(const SString& text) {
  if (text.IsEmpty()) return SError();
  void* owner = platform::ActiveTopWindow();
  // With no active top-level window the box has no owner and gets the task-modal style instead.
  unsigned style = owner ? 0u : unsigned{platform::kMbTaskModal};
  // A result of 0 from the box is taken as failure and reported as "io".
  if (platform::MessageBox(owner, text.c_str(), Title().c_str(), style) == 0) return SError::Of("io");
  return SError();
}

}  // namespace

const SString& GetApplicationTitle() { return Title(); }
void SetApplicationTitle(const SString& title) { Title() = title; }

void ShowError(SError error) {
  const int32_t code = error.Code();
  if (code == 0) return;
  // System errors are tested first, so their code range is never looked at. Codes from 1 up to
  // below kSystemBase show their own message without an owner; negative codes and any other
  // non-system code fall through to the plain "Error" text, shown with an owner as in ShowMessage.
  if (error.IsSystem()) {
    platform::MessageBox(nullptr, error.Message().c_str(), Title().c_str(),
                         platform::kMbSystemModal | platform::kMbIconWarning);
  } else if (code > 0 && code < SError::kSystemBase) {
    platform::MessageBox(nullptr, error.Message().c_str(), Title().c_str(), platform::kMbIconWarning);
  } else {
    ShowMessage("Error");
  }
}

SError ShowMessage(const char* text) {
  if (!text) return SError::Of("domain");
  SString copy(text);
  // An empty copy of a non-empty text is taken to mean the string could not be built; an empty
  // input goes on to Show, which shows nothing and succeeds.
  if (copy.IsEmpty() && *text) return SError::Of("memory_temp");
  return Show(copy);
}

SError ShowMessage(const SString& text) { return Show(text); }

unsigned ButtonStyle(const char* buttons) {
  if (!buttons) return 0;
  unsigned help = 0;
  unsigned code = 0;
  // Read from the end back to the start, so the letter nearest the start wins.
  for (size_t i = std::strlen(buttons); i-- > 0;) {
    switch (buttons[i]) {
      case 'h': case 'H': help = platform::kMbHelp; break;
      case 'O': code = platform::kMbOk; break;
      case 'o': code = platform::kMbOkCancel; break;
      case 'a': code = platform::kMbAbortRetryIgnore; break;
      case 'y': code = platform::kMbYesNoCancel; break;
      case 'Y': code = platform::kMbYesNo; break;
      case 'r': code = platform::kMbRetryCancel; break;
      case '1': code = 0; break;
      case '2': code = platform::kMbDefButton2; break;
      case '3': code = platform::kMbDefButton3; break;
      default: break;
    }
  }
  // Help and the button code are kept apart, so 'h' adds the help button to whichever button
  // letter wins: "yh" gives Yes, No and Cancel with Help.
  return help | code;
}

int AskUser(const char* kind, const SString& text, const char* buttons) {
  unsigned style = platform::kMbSetForeground;
  static const struct { const char* word; unsigned icon; } kKinds[] = {
      {"warning", platform::kMbIconWarning}, {"information", platform::kMbIconInformation},
      {"question", platform::kMbIconQuestion}, {"error", platform::kMbIconError}};
  const size_t kindLength = kind ? std::strlen(kind) : 0;
  for (const auto& k : kKinds) {
    // A null or empty kind has length 0, and strncmp over 0 bytes matches the first entry, so it
    // gets the warning icon. "q" matches "question". A kind longer than the word, such as
    // "warnings", differs at the word's terminator and gets no icon.
    if (std::strncmp(k.word, kind ? kind : "", kindLength) == 0) {
      style |= k.icon;
      break;
    }
  }
  style |= ButtonStyle(buttons);
  void* owner = platform::ActiveTopWindow();
  // Cancel, Ignore and a failed box all fall to the default and give 0.
  switch (platform::MessageBox(owner, text.c_str(), Title().c_str(), style)) {
    case platform::kIdOk: case platform::kIdRetry: case platform::kIdYes: return 1;
    case platform::kIdAbort: case platform::kIdNo: return -1;
    default: return 0;
  }
}

}  // namespace slib
