// Sends a window the close request a window manager sends for its close box
// (WM_DELETE_WINDOW), so tests can close a real window without a window manager.
//   send_close_request WINDOW_ID
#include <x_server.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if(argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if(!display) {
        std::fprintf(stderr, "send_close_request: cannot open display\n");
        return 1;
    }
    bool sent = SendCloseRequest(display, std::strtoul(argv[1], nullptr, 0));
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
