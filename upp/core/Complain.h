#pragma once
// The program's own lines on stderr: "<program>: <what>", one line each.
#include <string>
#include <string_view>

namespace Upp {

// Sets the prefix of Complain's lines; it is "quorvel" until set.
void SetProgramName(std::string name);

// Writes "<program>: what" and a newline to stderr, flushed at once.
void Complain(const std::string& what);

// Keeps a stderr line one line, whatever a file name holds: each control byte
// becomes '?'.
std::string Printable(std::string_view text);

} // namespace Upp
