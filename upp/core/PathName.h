#pragma once
// The name parts of a path, taken from its text alone.
#include <string>
#include <string_view>

namespace Upp {

// What follows the last '/', or the whole path when it has none.
std::string FileName(std::string_view path);

// The name without what follows its last '.'. A leading dot starts a hidden
// name, not an extension, so ".quorvel" stays whole.
std::string WithoutExtension(std::string_view name);

} // namespace Upp
