#pragma once
// "--export-tr": the translation tables written out as a translation file.
#include <string>

namespace Upp {

// Whether an argument after argv[0] is exactly "--export-tr".
bool ExportRequested(int argc, char** argv);

// Writes the tables to folder/name, replacing that file whole. Returns false
// after saying why on stderr.
bool ExportTranslations(const std::string& folder, const std::string& name);

} // namespace Upp
