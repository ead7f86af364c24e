#pragma once
// Starting Qt so that a missing display ends the program with a line on
// stderr, where Qt would abort.
#include <QApplication>

#include <memory>

namespace Upp {

// Whether the environment names a display for Qt's platform plugin to open.
bool DisplayConfigured();

// Constructs the application; Qt sees argv0 alone. When the window system
// cannot be started, reports it on stderr and ends the process with the
// runner's startFailure.
std::unique_ptr<QApplication> StartQt(char* argv0);

} // namespace Upp
