/*
 * The window is a local, so its controls are destroyed when Run returns.
 */
#include "run_main_window.h"

#include "quorvel.h"

void RunMainWindow()
{
    quorvel window;
    window.Run();
}
