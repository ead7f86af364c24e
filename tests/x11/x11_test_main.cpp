// Runs the X11 suites inside a QApplication on Qt's X11 platform, connected to
// an Xvfb server of their own. Without Xvfb, Qt runs offscreen and they skip.
#include "x11_test.h"

#include <test_window_manager.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

XServer* server = nullptr;

// Counts the X events Qt handles.
struct EventCount : QAbstractNativeEventFilter {
    bool nativeEventFilter(const QByteArray&, void*, qintptr*) override
    {
        count++;
        return false;
    }
    long count = 0;
};

EventCount* events = nullptr;

void CatchUp(TestWindowManager* windowManager)
{
    for(int round = 0, quiet = 0; quiet < 2 && round < 200; round++) {
        const int handled = windowManager ? windowManager->Handle() : 0;
        QGuiApplication::sync(); // a round trip: whatever the server sent is at hand
        const long before = events->count;
        QCoreApplication::processEvents();
        quiet = handled == 0 && events->count == before ? quiet + 1 : 0;
    }
}

} // namespace

XServer* TestXServer()
{
    return server;
}

void Settle(TestWindowManager* windowManager)
{
    CatchUp(windowManager);
    QTest::qWait(250); // Qt waits 100 ms for a focus to come before it takes a loss as final
    CatchUp(windowManager);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<XServer> x;
    if(!::testing::GTEST_FLAG(list_tests))
        x = std::make_unique<XServer>();
    if(x && x->IsRunning()) {
        setenv("DISPLAY", x->DisplayName().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        server = x.get();
    }
    else
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    EventCount count;
    events = &count;
    app.installNativeEventFilter(&count);
    return RUN_ALL_TESTS();
}
