/*
 * Starts a thread that waits on a condition variable for the time limit. If the destructor has not
 * set stopping by then, the thread prints a failure naming the running test and ends the process.
 */
#include "watchdog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

Watchdog::Watchdog(std::string what, std::chrono::milliseconds limit)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("a test");
    thread = std::thread([this, what = std::move(what), name = std::move(name), limit] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers spurious wakeups and a stop that was set before the wait began.
        if(stopped.wait_for(lock, limit, [this] { return stopping; }))
            return;
        std::fprintf(stderr, "FAILED %s: watchdog: %s did not end within %lld ms\n", name.c_str(), what.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    stopped.notify_one();
    thread.join();
}
