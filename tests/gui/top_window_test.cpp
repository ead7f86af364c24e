/*
 * Tests TopWindow: where Open places the window on the primary screen's available area, how
 * Sizeable and the box options set Qt window flags and size limits, and how Run keeps an event
 * loop going until a close request is accepted. RunWith queues each test step on a zero-delay
 * timer, so it runs inside Run's loop. The parameterized close tests check that the close box is
 * refused while the window is disabled or a Progress holds input, whether its dialog is shown or
 * closed by its own close box, and accepted once that is released.
 */
#include <named_case.h>
#include <upp/gui/Progress.h>
#include <upp/gui/TopWindow.h>
#include <watchdog.h>
#include <window_system_input.h>

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Upp;
namespace Input = WindowSystemInput;

namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(TopWindow, RectAtOriginOpensCentredInTheAvailableArea)
{
    TopWindow w;
    w.SetRect(Rect(0, 0, 300, 200));
    w.Open();
    QRect area = Available();
    // A rectangle at the origin is centred: left = area.x + (area.width - 300) / 2, and the same
    // for top. GetRect still reports the origin, so the stored rectangle is not replaced by the
    // centred position.
    EXPECT_EQ(w.GetWidget()->geometry(),
              QRect(area.x() + (area.width() - 300) / 2, area.y() + (area.height() - 200) / 2, 300, 200));
    EXPECT_EQ(w.GetRect(), Rect(0, 0, 300, 200));
}

TEST(TopWindow, RectLargerThanTheAvailableAreaIsShrunkToIt)
{
    TopWindow w;
    w.Sizeable();
    QRect area = Available();
    w.SetRect(Rect(0, 0, area.width() + 500, area.height() + 400));
    w.Open();
    // The client area fills the available area; the platform may nudge it to keep its frame on screen.
    EXPECT_EQ(w.GetWidget()->size(), area.size());
    // Both the widget and the stored rectangle are cut down to the available size.
    EXPECT_EQ(w.GetRect(), Rect(0, 0, area.width(), area.height()));
}

TEST(TopWindow, RectElsewhereKeepsItsPlace)
{
    TopWindow w;
    w.SetRect(Rect(10, 20, 310, 220));
    w.Open();
    // Rect(10, 20, 310, 220) becomes a 300x200 widget at 10,20, so right and bottom are used as
    // the far edges.
    EXPECT_EQ(w.GetWidget()->geometry(), QRect(10, 20, 300, 200));
}

TEST(TopWindow, FramesAddNothing)
{
    TopWindow w;
    // The window adds no frame, so its client size equals the size asked for.
    EXPECT_EQ(w.AddFrameSize(Size(596, 424)), Size(596, 424));
}

TEST(TopWindow, BoxesAndSizeableSetTheWindowFlagsAndLimits)
{
    TopWindow w;
    w.SetMinSize(Size(100, 80));
    w.SetRect(Rect(0, 0, 120, 90));
    Qt::WindowFlags flags = w.GetWidget()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // A window that is not sizeable has its maximum fixed at the size of its current rectangle,
    // 120x90.
    EXPECT_EQ(w.GetWidget()->maximumSize(), QSize(120, 90)); // not sizeable: fixed

    w.MinimizeBox().MaximizeBox().Sizeable();
    flags = w.GetWidget()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.IsMinimizeBox() && w.IsMaximizeBox() && w.IsSizeable());
    EXPECT_EQ(w.GetWidget()->minimumSize(), QSize(100, 80));
    // Sizeable keeps the minimum size set earlier and lifts the maximum to Qt's limit.
    EXPECT_EQ(w.GetWidget()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(TopWindow, TitleIsTheCaption)
{
    TopWindow w;
    w.Title("Quorvel");
    EXPECT_EQ(w.GetTitle(), "Quorvel");
    EXPECT_EQ(w.GetWidget()->windowTitle(), "Quorvel");
}

// Runs w, doing step once its loop runs; a run that never ends fails the test.
void RunWith(TopWindow& w, std::function<void()> step)
{
    Watchdog watchdog("the window's run");
    // The step runs from the window's own loop; Run only returns once that step, or input it
    // sends, closes w.
    QTimer::singleShot(0, [&] { step(); });
    w.Run();
}

TEST(TopWindow, CloseRequestEndsTheRun)
{
    TopWindow w;
    w.SetRect(Rect(0, 0, 100, 100));
    bool accepted = false;
    RunWith(w, [&] {
        EXPECT_TRUE(w.InLoop());
        // close() returns whether the close was accepted, which must also end the loop.
        accepted = w.GetWidget()->close();
    });
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(w.IsOpen());
    EXPECT_FALSE(w.InLoop());
}

// What keeps a window's close box from ending its run, and what gives it back.
struct CloseHold : NamedCase {
    void (*hold)(TopWindow& w, Progress& p);
    void (*release)(TopWindow& w, Progress& p);
};

class CloseRequestWhileHeld : public ::testing::TestWithParam<CloseHold> {};

TEST_P(CloseRequestWhileHeld, IsRefusedThenEndsTheRunOnceReleased)
{
    TopWindow w;
    w.SetRect(Rect(0, 0, 100, 100));
    bool refused = false;
    RunWith(w, [&] {
        Progress p;
        GetParam().hold(w, p);
        Input::CloseRequest(w.GetWidget());
        QApplication::processEvents();
        // A refused close leaves the window open with its run still looping.
        refused = w.IsOpen() && w.InLoop();
        GetParam().release(w, p);
        // The second close request is left unprocessed here; Run's loop handles it, which ends the
        // run.
        Input::CloseRequest(w.GetWidget()); // handled by the run's own loop
    });
    EXPECT_TRUE(refused);
    EXPECT_FALSE(w.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Holds, CloseRequestWhileHeld,
    ::testing::Values(
        CloseHold{"disabled", [](TopWindow& w, Progress&) { w.Disable(); }, [](TopWindow& w, Progress&) { w.Enable(); }},
        CloseHold{"progress_window_shown", [](TopWindow&, Progress& p) { p.Open(); },
                  [](TopWindow&, Progress& p) { p.Cancel(); }},
        CloseHold{"progress_window_closed_by_its_close_box",
                  [](TopWindow&, Progress& p) {
                      // The dialog is closed by its own close box, but not cancelled, so the hold
                      // must remain.
                      p.Open();
                      Input::CloseRequest(p.GetDialog());
                      QApplication::processEvents();
                      ASSERT_FALSE(p.IsOpen());
                  },
                  [](TopWindow&, Progress& p) { p.Cancel(); }}),
    CaseName());

TEST(TopWindow, AppModalRunBlocksOtherWindowsOnlyWhileItRuns)
{
    TopWindow w;
    w.SetRect(Rect(0, 0, 100, 100));
    Qt::WindowModality during = Qt::NonModal;
    Watchdog watchdog("the application-modal run");
    QTimer::singleShot(0, [&] {
        // The modality is read while Run(true) is looping, before Close ends it.
        during = w.GetWidget()->windowModality();
        w.Close();
    });
    w.Run(true);
    EXPECT_EQ(during, Qt::ApplicationModal);
    // Once the run ends, the modality goes back to NonModal, so other windows take input again.
    EXPECT_EQ(w.GetWidget()->windowModality(), Qt::NonModal);
}

} // namespace
