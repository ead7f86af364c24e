#pragma once
// Ends the process with a failure when a test outlives its time, so a run that
// never returns fails under the test's own name instead of hanging. It watches
// from a thread of its own: it needs nothing of the code under test, not even
// an event loop that still turns.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    // Under the sanitizers a window takes a few seconds to open on a busy
    // machine; this is far above that and far below the tests' CTest timeout.
    static constexpr std::chrono::seconds DefaultLimit{30};

    explicit Watchdog(std::string what, std::chrono::milliseconds limit = DefaultLimit);
    ~Watchdog(); // stops watching
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::thread thread;
};
