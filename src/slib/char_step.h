// The double-byte character walk: one character of ANSI text at a time. It
// sits below both SString (which walks its bytes by character) and the
// multilingual literals of language.h.
#pragma once

#include "slib/token.h"

namespace slib {

struct CharStep {
  unsigned code = 0;  // the character's bytes read as a big-endian number
  int length = 0;     // 0 at or past the end
};

// The character at p under an encoding: 0 is the active code page's
// double-byte rule, "euc" and "big5" their own rules, any other token one
// byte per character. Never passes end.
CharStep NextChar(const char* p, const char* end, SToken encoding = SToken());

}  // namespace slib
