/*
 * Reads one character of ANSI text. With no encoding token, the platform's code-page rule gives
 * the length. The euc and big5 tokens test the lead and trail bytes directly. Any other token
 * takes one byte, and the bytes are packed into a code with the lead byte high.
 */
#include "slib/char_step.h"

#include "slib/platform.h"

namespace slib {
namespace {

const SToken kEuc("euc");
const SToken kBig5("big5");

}  // namespace

CharStep NextChar(const char* p, const char* end, SToken encoding) {
  if (!p || !end || p >= end) return {};
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  int length = 1;
  if (encoding.IsNull()) {
    length = platform::CharLength(p, end);
    // A zero length from the platform means no character is readable here, so the caller gets an
    // empty step.
    if (length == 0) return {};
  } else if (encoding == kEuc) {
    if (u[0] >= 0x80 && end - p >= 2 && u[1] >= 0x80) length = 2;
  } else if (encoding == kBig5) {
    // The big5 rule accepts any trail byte from 0x20 up, while euc needs its trail byte at 0x80 or
    // above.
    if (u[0] >= 0x80 && end - p >= 2 && u[1] >= 0x20) length = 2;
  }
  CharStep step;
  step.length = length;
  step.code = length == 2 ? (u[0] << 8) | u[1] : u[0];
  return step;
}

}  // namespace slib
