/*
 * Runs a minimal X11 window manager on its own display connection that acts only when Handle
 * drains what the server has queued. The constructor claims substructure redirection on the root
 * and advertises _NET_ACTIVE_WINDOW. Handle dispatches map, configure, activation, unmap and
 * destroy events to Manage, Focus and Gone. The focused vector is a focus history: Focus appends
 * to it and Gone unwinds it.
 */
#include "test_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace {

// Requests on windows that their clients destroyed meanwhile fail; a window
// manager lives with that. The one error that matters is a refused redirect.
bool redirectRefused = false;
XErrorHandler previousHandler = nullptr;

int IgnoreError(Display*, XErrorEvent* error)
{
    // BadAccess on the root's redirect selection means another client already holds it; any other
    // error is ignored.
    if(error->error_code == BadAccess)
        redirectRefused = true;
    return 0;
}

Display* D(void* display)
{
    return static_cast<Display*>(display);
}

void Remove(std::vector<unsigned long>& windows, unsigned long window)
{
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

} // namespace

TestWindowManager::TestWindowManager(const std::string& displayName)
{
    Display* d = XOpenDisplay(displayName.c_str());
    if(!d) {
        error = "cannot open display " + displayName;
        return;
    }
    display = d;
    previousHandler = XSetErrorHandler(IgnoreError);
    root = DefaultRootWindow(d);
    redirectRefused = false;
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    // XSync waits for the server, so any BadAccess from the redirect request has reached
    // IgnoreError before the flag is read.
    XSync(d, False);
    if(redirectRefused) {
        error = "another window manager runs";
        return;
    }
    netActiveWindow = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    Atom supportingCheck = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    // A 1×1 window off-screen that names itself in _NET_SUPPORTING_WM_CHECK, on itself and on the
    // root, as EWMH clients expect of a running window manager.
    check = XCreateSimpleWindow(d, root, -10, -10, 1, 1, 0, 0, 0);
    Window checkWindow = check;
    XChangeProperty(d, root, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&checkWindow), 1);
    XChangeProperty(d, check, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&checkWindow), 1);
    Atom supported[] = {netActiveWindow, supportingCheck};
    XChangeProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(supported), 2);
    XSync(d, False);
}

TestWindowManager::~TestWindowManager()
{
    if(!display)
        return;
    Display* d = D(display);
    if(check) { // it ran: what it told the clients goes with it
        XDeleteProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False));
        XDeleteProperty(d, root, XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False));
        XDestroyWindow(d, check);
    }
    XCloseDisplay(d);
    XSetErrorHandler(previousHandler);
}

bool TestWindowManager::Viewable(unsigned long window) const
{
    XWindowAttributes attributes;
    // A window that no longer exists fails XGetWindowAttributes, whose error is swallowed, and so
    // counts as not viewable.
    return XGetWindowAttributes(D(display), window, &attributes) && attributes.map_state == IsViewable;
}

void TestWindowManager::Focus(unsigned long window)
{
    XSetInputFocus(D(display), window, RevertToPointerRoot, CurrentTime);
    Window active = window;
    XChangeProperty(D(display), root, netActiveWindow, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&active), 1);
    // Removing before appending keeps each window in the history once, with the latest focus at
    // the back.
    Remove(focused, window);
    focused.push_back(window);
}

void TestWindowManager::Manage(unsigned long window)
{
    XMapWindow(D(display), window);
    // Sync so the map has taken effect before Viewable checks it; an unviewable window is left
    // unfocused.
    XSync(D(display), False);
    if(focusMapped && Viewable(window))
        Focus(window);
}

void TestWindowManager::Gone(unsigned long window)
{
    // Only losing the current focus moves the focus; a window lower in the history just leaves it.
    const bool hadFocus = !focused.empty() && focused.back() == window;
    Remove(focused, window);
    if(!hadFocus)
        return;
    // Pops windows that are no longer viewable. For example, with history [A, B, C], if C goes and
    // B is hidden, A gets the focus. An empty history sends the focus to PointerRoot.
    while(!focused.empty() && !Viewable(focused.back()))
        focused.pop_back();
    if(focused.empty())
        XSetInputFocus(D(display), PointerRoot, RevertToPointerRoot, CurrentTime);
    else
        Focus(focused.back());
}

int TestWindowManager::Handle()
{
    if(!display)
        return 0;
    Display* d = D(display);
    XSync(d, False);
    int handled = 0;
    while(XPending(d)) {
        XEvent event;
        XNextEvent(d, &event);
        handled++;
        switch(event.type) {
        case MapRequest:
            Manage(event.xmaprequest.window);
            break;
        case ConfigureRequest: {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            // Grants each configure request as asked; value_mask tells XConfigureWindow which of
            // these fields apply.
            XWindowChanges changes = {request.x, request.y, request.width, request.height,
                                      request.border_width, request.above, request.detail};
            XConfigureWindow(d, request.window, static_cast<unsigned>(request.value_mask), &changes);
            break;
        }
        case ClientMessage:
            if(event.xclient.message_type == netActiveWindow) {
                // Each request is recorded, even for an unviewable window that is then not
                // focused.
                activationRequests.push_back(event.xclient.window);
                if(Viewable(event.xclient.window))
                    Focus(event.xclient.window);
            }
            break;
        case UnmapNotify:
            // A client withdraws its window by unmapping it and telling the
            // window manager so (ICCCM 4.1.4). Told late, the window manager
            // may have mapped it since: it unmaps it then.
            if(!event.xunmap.send_event)
                Gone(event.xunmap.window);
            else if(Viewable(event.xunmap.window))
                XUnmapWindow(d, event.xunmap.window);
            break;
        case DestroyNotify:
            Gone(event.xdestroywindow.window);
            break;
        default:
            break;
        }
    }
    XSync(d, False);
    return handled;
}
