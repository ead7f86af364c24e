#pragma once

// The main function: constructs the main window, runs it until the user
// closes it, and destroys it.
void RunMainWindow();
