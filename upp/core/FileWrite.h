#pragma once
// Whole-file replacement and appended lines. Both return false with the
// reason in error when they fail.
#include <string>
#include <string_view>

namespace Upp {

// Puts data at folder/name in place of what is there: a reader sees the old
// file or the whole new one, never half of it. A failure leaves the target as
// it was and no temporary file behind.
bool ReplaceFile(const std::string& folder, const std::string& name, std::string_view data, std::string& error);

// Appends line to the end of the file at path, creating the file if need be.
// A line that the system takes in one write (a short line to a regular file)
// is never split by other processes' appends; a longer one may be, and a
// failure may leave part of it written. A FIFO that nobody reads fails at once
// rather than blocking.
bool AppendLine(const std::string& path, std::string_view line, std::string& error);

} // namespace Upp
