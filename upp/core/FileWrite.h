#pragma once
// Writes that no reader sees half done. Both return false with the reason in
// error when they fail.
#include <string>
#include <string_view>

namespace Upp {

// Puts data at folder/name in place of what is there. A failure leaves the
// target as it was and no temporary file behind.
bool ReplaceFile(const std::string& folder, const std::string& name, std::string_view data, std::string& error);

// Appends line to the file at path, creating the file if need be. A FIFO that
// nobody reads fails at once rather than blocking.
bool AppendLine(const std::string& path, std::string_view line, std::string& error);

} // namespace Upp
