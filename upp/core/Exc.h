#pragma once
#include "String.h"

namespace Upp {

// The framework's error exception: its text is the message. Reaching the GUI
// runner, it ends the program as a fatal error.
class Exc : public String {
public:
    Exc() = default;
    Exc(const String& message) : String(message) {}
};

// Ends the main function quietly.
struct ExitExc {};

} // namespace Upp
