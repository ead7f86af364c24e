#pragma once
// The translation files ("*.tr") a program finds beside its executable.
#include <string>

namespace Upp {

// Loads every "*.tr" file in folder into the translation tables, in name
// order, so a later file's entry wins. Each file loads whole or not at all; a
// bad one is reported on stderr and skipped, as is a folder that cannot be
// listed.
void LoadTranslationFiles(const std::string& folder);

} // namespace Upp
