/*
 * Starts a private Xvfb server in its own process group, learns its display number through a pipe,
 * and opens an Xlib connection to it; the destructor closes that connection and signals the whole
 * group. WaitForWindow polls the root's direct children every 50 ms for a viewable one whose
 * WM_NAME matches exactly, FocusedWindow asks the server where its input focus is, and
 * SendCloseRequest sends the WM_DELETE_WINDOW message a window manager would. Each member query
 * gives 0 or false when no connection was opened.
 */
#include "x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads the display number that Xvfb writes to its -displayfd once it is ready.
std::string ReadDisplayNumber(int fd, int timeoutMs)
{
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for(;;) {
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        deadline - std::chrono::steady_clock::now()).count());
        pollfd p = {fd, POLLIN, 0};
        // An empty result on timeout, poll failure, end of file or a read error is how the
        // constructor learns that Xvfb did not start.
        if(left <= 0 || poll(&p, 1, left) <= 0)
            return "";
        char c;
        if(read(fd, &c, 1) != 1)
            return "";
        // Xvfb ends the number with a newline: "1\n" gives "1", which becomes the display name
        // ":1".
        if(c == '\n')
            return number;
        number += c;
    }
}

bool HasTitle(Display* display, Window window, const std::string& title)
{
    XTextProperty property;
    if(!XGetWMName(display, window, &property) || !property.value)
        return false;
    // Same length and same bytes, so a title that only begins with `title` does not match.
    bool same = property.nitems == title.size() && std::memcmp(property.value, title.data(), title.size()) == 0;
    XFree(property.value);
    return same;
}

Window FindViewable(Display* display, const std::string& title)
{
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if(!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    // Only direct children of the root are looked at; the first match in XQueryTree's order,
    // bottom to top of the stacking order, wins.
    for(unsigned i = 0; i < count && !found; i++) {
        XWindowAttributes attributes;
        if(XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
           HasTitle(display, children[i], title))
            found = children[i];
    }
    if(children)
        XFree(children);
    return found;
}

} // namespace

XServer::XServer()
{
    int fds[2];
    if(pipe(fds) != 0) {
        error = "pipe failed";
        return;
    }
    pid = fork();
    if(pid == 0) {
        // Its own process group lets the destructor's kill(-pid) reach Xvfb and anything it
        // starts.
        setpgid(0, 0);
        // Descriptor 3 is the pipe's write end, matching "-displayfd 3" below.
        dup2(fds[1], 3);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, a child that dies gives end of file at once instead of
    // the full 20-second wait.
    close(fds[1]);
    std::string number = pid > 0 ? ReadDisplayNumber(fds[0], 20000) : "";
    close(fds[0]);
    if(number.empty()) {
        error = "Xvfb did not start (is it installed?)";
        return;
    }
    name = ":" + number;
    display = XOpenDisplay(name.c_str());
    if(!display)
        error = "cannot open display " + name;
}

XServer::~XServer()
{
    if(display)
        XCloseDisplay(static_cast<Display*>(display));
    if(pid > 0) {
        // The negative pid signals the whole group made by setpgid in the child.
        kill(-pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

unsigned long XServer::WaitForWindow(const std::string& title, int timeoutMs)
{
    if(!display)
        return 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Looks at least once, even when timeoutMs is 0 or less.
    do {
        if(Window w = FindViewable(static_cast<Display*>(display), title))
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while(std::chrono::steady_clock::now() < deadline);
    return 0;
}

bool XServer::SendCloseRequest(unsigned long window)
{
    return display && ::SendCloseRequest(display, window);
}

unsigned long XServer::FocusedWindow()
{
    if(!display)
        return 0;
    Window window = 0;
    int revert = 0;
    XGetInputFocus(static_cast<Display*>(display), &window, &revert);
    return window;
}

bool SendCloseRequest(void* d, unsigned long window)
{
    Display* display = static_cast<Display*>(d);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // Flushes and waits, so the message has reached the server before this returns; the result
    // says only whether XSendEvent accepted it.
    XSync(display, False);
    return sent != 0;
}
