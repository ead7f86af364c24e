#pragma once
// The information box: information icon, one button "OK", captioned with the
// application's name, shown over the active window. It returns once the user
// has dismissed it, with the window it was shown over active again.
#include <upp/core/String.h>

#include <functional>

namespace Upp {

void PromptOK(const String& text);

// Test seam: while a hook is set, boxes are handed to it instead of being shown.
// icon is "information".
using PromptHook = std::function<void(const String& caption, const String& text, const char* icon)>;
void SetPromptHook(PromptHook hook);

} // namespace Upp
