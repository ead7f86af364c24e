#pragma once
// What the process entry hands to the layer, kept for the layer's own use.
#include "String.h"
#include "Vector.h"
#include <utility>

namespace Upp {

void SetCommandLine(const Vector<WString>& args);
const Vector<WString>& CommandLine();

void LoadEnvironment(char** envp);
const Vector<std::pair<String, String>>& Environment();

void SetExitCode(int code);
int GetExitCode();

} // namespace Upp
