#pragma once
// Checks a list text against the record format the readers rely on.
#include <string>
#include <string_view>
#include <vector>

// One message per fault found, naming the line; empty when the text is sound.
std::vector<std::string> ListFormatFaults(std::string_view text, std::string_view listName);

bool IsValidUtf8(std::string_view text);
