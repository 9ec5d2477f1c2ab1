// Multilingual literals (the double-byte character walk, NextChar, is in
// char_step.h, included here for the callers of both).
//
// A multilingual literal holds the English text first, then for each further
// language a TAB, the language tag, a colon and that language's text:
// "Exit\tja:終了". Literals are written in UTF-8 in the sources; the part
// chosen for the system's language comes back in the active ANSI code page.
#pragma once

#include <string>

#include "slib/char_step.h"
#include "slib/string.h"
#include "slib/token.h"

namespace slib {

// The language of the running system: ja, kr, ch or tw from the ANSI code
// page, else the first two letters of the user's language name; 0 when the
// system does not say.
SToken SystemLanguage();

// The part of a multilingual UTF-8 literal for a tag (0: the system's
// language), converted to the active code page; the English part when no part
// carries the tag.
SString SelectLanguageText(const char* literal, SToken tag = SToken());

// Bytes of a UTF-8 literal in the active code page (for texts that are the
// same in every language, such as the library's Japanese messages).
SString FromUtf8(std::string_view utf8);
// Active code page bytes as UTF-8 (for output of the command-line tool).
std::string ToUtf8(const SString& ansi);

// The text as UTF-16 code units, two bytes each (little-endian), for dialog
// templates; empty when the bytes do not convert.
SString ToUtf16(const SString& ansi);

}  // namespace slib
