/*
 * Hands the main window's run routine to the GUI framework's application entry.
 */
#include "run_main_window.h"

#include <upp/gui/GuiApp.h>

int main(int argc, char** argv, char** envp)
{
    return Upp::RunGuiApp(argc, argv, envp, RunMainWindow);
}
