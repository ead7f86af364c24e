#pragma once
// A window manager of a test's own, on an X server of the test's own, as small
// as the tests need and timed by them: it acts only inside Handle(), so a test
// that calls it late has a window manager that is late. It tells clients that
// it takes activation requests (_NET_ACTIVE_WINDOW), maps each window a client
// asks to map and focuses it (unless told not to), focuses a window it is
// asked to activate,
// withdraws a window its client hides, and gives the focus back to the window
// focused before when the focused one goes. It draws no frames.
#include <string>
#include <vector>

class TestWindowManager {
public:
    explicit TestWindowManager(const std::string& displayName);
    ~TestWindowManager();
    TestWindowManager(const TestWindowManager&) = delete;
    TestWindowManager& operator=(const TestWindowManager&) = delete;

    // Why it could not start; empty when it runs.
    const std::string& Error() const { return error; }

    // False: a window it maps keeps the focus where it was.
    void FocusMappedWindows(bool focus) { focusMapped = focus; }
    // Handles, in order, all that the server has sent it so far; returns how
    // many events.
    int Handle();

    // The windows activation requests named, in order.
    const std::vector<unsigned long>& ActivationRequests() const { return activationRequests; }

private:
    void Manage(unsigned long window);
    void Focus(unsigned long window);
    void Gone(unsigned long window);
    bool Viewable(unsigned long window) const;

    void* display = nullptr; // Display*
    unsigned long root = 0;
    unsigned long check = 0; // the window that shows a window manager runs
    unsigned long netActiveWindow = 0;
    bool focusMapped = true;
    std::vector<unsigned long> focused; // windows it focused, the latest last
    std::vector<unsigned long> activationRequests;
    std::string error;
};
