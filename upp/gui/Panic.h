#pragma once
// The end of a program whose main function let an Exc out.
#include <upp/core/String.h>

#include <string>

namespace Upp {

// Appends "****************** PANIC: <message>" to the log at logPath (or, when
// it cannot, puts the message on one stderr line), shows the message in a
// "Fatal error" box and aborts.
[[noreturn]] void Panic(const String& message, const std::string& logPath);

} // namespace Upp
