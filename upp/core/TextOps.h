#pragma once
// The text operations the program relies on, with the framework's semantics:
// white space is only 0x09-0x0D and 0x20; case mapping touches only code points
// up to U+07FF and leaves everything above unchanged.
#include "String.h"
#include "Vector.h"

namespace Upp {

bool IsTrimSpace(char c);
String TrimBoth(const String& s);
String TrimLeft(const String& s);
String TrimRight(const String& s);

// Unicode simple case mapping for c <= U+07FF; c itself otherwise.
char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
bool IsLetter(char32_t c); // letters up to U+07FF only

// Decode, map, encode. Invalid UTF-8 bytes pass through unchanged (they are
// neither letters nor digits, so they start a new word for InitCaps).
String ToLower(const String& s);
String InitCaps(const String& s);
// The same, written into out, whose buffer is reused: a caller mapping many
// texts allocates only when one outgrows every text before it. s may lie
// inside out.
void ToLower(std::string_view s, String& out);
void InitCaps(std::string_view s, String& out);

// Cut at every occurrence of delim (left to right); empty parts are dropped
// when ignoreempty is set. An empty delimiter gives the whole text as one part.
Vector<String> Split(const String& s, const String& delim, bool ignoreempty = true);
Vector<String> Split(const String& s, char delim, bool ignoreempty = true);

// Returns s with every occurrence of find replaced (see String::Replace).
String Replace(const String& s, const String& find, const String& replace);

} // namespace Upp
