#pragma once
// The GUI runner: what a program's entry hands its argc/argv to.

namespace Upp {

// The exit code of a start that fails: no display, or no file written for
// "--export-tr".
inline constexpr int startFailure = 1;

// Starts Qt, keeps the command line and environment, loads every "*.tr" file
// beside the executable, acts on "--export-tr", runs mainFunction (ExitExc
// ends it quietly, Exc is a fatal error that logs, shows "Fatal error" and
// aborts), closes what is still open and returns the exit code.
// Returns startFailure without running mainFunction when no display is
// configured for Qt's platform or when "--export-tr" cannot write its file. A
// display that is configured but cannot be reached ends the process at once,
// with a line on stderr and exit code startFailure (Qt would abort).
int RunGuiApp(int argc, char** argv, char** envp, void (*mainFunction)());

} // namespace Upp
