#pragma once
// What the X11 suites share: their X server, and a way to let it, Qt and a
// window manager catch up with each other.
#include <x_server.h>

class TestWindowManager;

// The suite's Xvfb server; null when none could be started (the suites skip).
XServer* TestXServer();

// Lets the window manager (if any) and Qt each handle what the other and the
// server did, until neither has anything left; then waits out Qt's wait for a
// focus that may follow a focus lost, and lets them catch up again.
void Settle(TestWindowManager* windowManager);
