#pragma once
// The GUI runner: what a program's entry hands its argc/argv to.

namespace Upp {

// Starts Qt, keeps the command line and environment, loads every "*.tr" file
// beside the executable, acts on "--export-tr", runs mainFunction (ExitExc
// ends it quietly, Exc is a fatal error that logs, shows "Fatal error" and
// aborts), closes what is still open and returns the exit code.
// Returns non-zero without running mainFunction when no display can be opened
// or when "--export-tr" cannot write its file.
int RunGuiApp(int argc, char** argv, char** envp, void (*mainFunction)());

} // namespace Upp
