#pragma once
// An Xvfb server of a test's own, so a test can look at the real program's
// windows as a user would see them, without a window manager.
#include <string>

class XServer {
public:
    // Starts Xvfb on a free display; Error() tells why when it could not.
    XServer();
    ~XServer(); // stops it
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool IsRunning() const { return display != nullptr; }
    const std::string& Error() const { return error; }
    const std::string& DisplayName() const { return name; } // ":N"

    // The first top-level window titled exactly `title` that is on the screen
    // (mapped and viewable), waiting up to timeoutMs for it; 0 when none came.
    unsigned long WaitForWindow(const std::string& title, int timeoutMs);
    // The request a window manager sends for a window's close box (WM_DELETE_WINDOW).
    bool SendCloseRequest(unsigned long window);
    // The window that has the input focus, as the server answers now: 0 for
    // none, 1 for whichever window the pointer is in.
    unsigned long FocusedWindow();

private:
    int pid = -1;
    void* display = nullptr; // Display*
    std::string name;
    std::string error;
};

// The same request over an open connection (a Display*).
bool SendCloseRequest(void* display, unsigned long window);
