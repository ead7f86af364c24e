/*
 * Splits names out of path text by searching backwards for '/' or '.', without consulting the file
 * system.
 */
#include "PathName.h"

namespace Upp {

std::string FileName(std::string_view path)
{
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string WithoutExtension(std::string_view name)
{
    // Only the last dot counts: "archive.tar.gz" gives "archive.tar".
    size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

} // namespace Upp
