// Byte signatures that recognise file headers. A pattern is read in pairs of
// characters: "::" any byte; "+" and a letter or digit: that byte; "/" and
// one of z a b t n v f r c e s d (either case): 0x00, 0x07, 0x08, 0x09, 0x0A,
// 0x0B, 0x0C, 0x0D, 0x18, 0x1B, 0x20, 0x7F; two hexadecimal digits: that
// byte. The bitmap reader checks "+B+M" and twelve bytes of any value.
#pragma once

namespace slib {

// The position after the bytes of [first, last) that match the pattern;
// null when a byte differs, the data is shorter than the pattern, or the
// pattern holds a pair of another kind.
const char* MatchSignature(const char* first, const char* last, const char* pattern);

}  // namespace slib
