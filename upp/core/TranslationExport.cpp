/*
 * Detects the export switch among the program's arguments and writes the current translation
 * tables to one file, reporting a failed write through Complain.
 */
#include "TranslationExport.h"
#include "Complain.h"
#include "FileWrite.h"
#include "Lang.h"

#include <cstring>

namespace Upp {

bool ExportRequested(int argc, char** argv)
{
    // Starts at 1, so argv[0] is never matched; a null entry is passed over.
    for(int i = 1; i < argc; ++i)
        if(argv[i] && std::strcmp(argv[i], "--export-tr") == 0)
            return true;
    return false;
}

bool ExportTranslations(const std::string& folder, const std::string& name)
{
    std::string error;
    if(!ReplaceFile(folder, name, SaveTranslations().View(), error)) {
        Complain("cannot write the translation file " + Printable(folder + "/" + name) + ": " + error);
        return false;
    }
    return true;
}

} // namespace Upp
