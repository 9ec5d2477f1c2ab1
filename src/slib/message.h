// Messages to the user: message boxes captioned with the application title.
#pragma once

#include "slib/error.h"
#include "slib/string.h"

namespace slib {

// The caption of every message box (the product name for the system's
// language, set by the program at start).
const SString& GetApplicationTitle();
void SetApplicationTitle(const SString& title);

// Shows an error's text: a definition's message (warning icon, no owner), a
// system error's text (system modal), or "Error". Code 0 shows nothing.
void ShowError(SError error);

// Shows a text with an OK button, owned by the active top-level window.
// "domain" for an absent text, "memory_temp" when it cannot be built,
// "io" when the box fails; an empty text shows nothing.
SError ShowMessage(const char* text);
SError ShowMessage(const SString& text);

// Asks a question. kind: "warning", "information", "question" or "error"
// (a prefix chooses the first that begins with it); buttons: see the
// letters in message.cpp ("y" gives Yes, No and Cancel).
// Returns 1 for OK, Retry or Yes; -1 for Abort or No; 0 otherwise.
int AskUser(const char* kind, const SString& text, const char* buttons);

// The message-box style of a string of button letters (exposed for tests).
unsigned ButtonStyle(const char* buttons);

}  // namespace slib
